/*
 * Fills the cells of a recycling view with cards and hands each card to OnRefresh with the index
 * of its entry. Spawn sets the card and the count, while fill makes a card for an empty cell and
 * reuses the one it finds in any other. _cells remembers the cells that were given a card, so that
 * Refresh and a change of card can reach them.
 */
#include "platform/ui/ScrollList.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"

namespace {

int IndexOf(const QQuickItem* cell)
{
    return cell->property("index").toInt();
}

} // namespace

void ScrollList::Spawn(int count, QQmlComponent* card)
{
    if (card && std::exchange(_card, card) != card) {
        // Only the card goes, not its cell: fill makes a new card once the cell is empty.
        for (const Ref<QQuickItem>& cell : std::exchange(_cells, {})) {
            if (cell)
                Destroy(cell->childItems().value(0));
        }
        // With _count at 0, asking for as many entries as before still goes through SetCount
        // below, and not through Refresh, which would find _cells empty.
        SetCount(0);
    }
    if (count == _count)
        Refresh();
    else
        SetCount(count);
}

void ScrollList::Refresh()
{
    // Walks over a copy, since fill can change _cells through MakeCard or a handler that calls
    // Spawn.
    for (const Ref<QQuickItem>& cell : std::vector(_cells)) {
        // A cell that waits to be used again is hidden, and is filled when its turn comes.
        if (cell && !cell->property("pooled").toBool())
            fill(cell);
    }
}

void ScrollList::fill(QQuickItem* cell)
{
    const int index = IndexOf(cell);
    if (!_card || !IsAlive(this) || index < 0 || index >= _count)
        return;
    RunGuarded([&] {
        QQuickItem* card = cell->childItems().isEmpty() ? MakeCard(cell) : cell->childItems().first();
        if (card)
            OnRefresh(card, index);
    });
}

void ScrollList::SetCount(int count)
{
    _count = count;
    Q_EMIT countChanged();
    QMetaObject::invokeMethod(Flickable(), "forceLayout");
    // A view goes back to its start when it is given new entries.
    HoldPosition();
}

QQuickItem* ScrollList::MakeCard(QQuickItem* cell)
{
    auto* card = qobject_cast<QQuickItem*>(
        Templates::Instance().Instantiate(*_card, cell, {{"width", cell->width()}, {"height", cell->height()}}));
    if (!card)
        return nullptr;
    // With the card as context, the connection ends when the card is destroyed, even if the cell
    // lives on.
    connect(cell, &QQuickItem::widthChanged, card, [cell, card] { card->setWidth(cell->width()); });
    connect(cell, &QQuickItem::heightChanged, card, [cell, card] { card->setHeight(cell->height()); });
    // Drops the entries of destroyed cells, which would otherwise pile up.
    std::erase(_cells, nullptr);
    _cells.emplace_back(cell);

    if (auto* button = qobject_cast<Button*>(card)) {
        // The index is read at the time of the click, since a reused cell comes to stand for
        // another entry.
        button->Clicked.Subscribe(this, [this, cell, card] { OnClick(card, IndexOf(cell)); });
        button->Pressed.Subscribe(this, [this, cell, card] { OnPress(card, IndexOf(cell), true); });
        const auto release = [this, cell, card] { OnPress(card, IndexOf(cell), false); };
        button->Released.Subscribe(this, release);
        button->Canceled.Subscribe(this, release);
    }
    return card;
}

#include "moc_ScrollList.cpp"
