/*
 * Turns the pointer events of an item into a drag: a press is remembered, Follow lifts the item
 * once the pointer has gone far enough and then moves it, and Drop settles, returns or destroys
 * it. The pressed item runs all of this even when a copy is what moves, so _dragged may be another
 * object than this.
 */
#include "platform/ui/DragDropItem.h"

#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

namespace {

/// Points that the pointer must travel, so that a finger can rest on the item without dragging it.
constexpr double DragThreshold = 6;
/// Above the scene's screens and under its popups.
constexpr double DraggedDepth = 4;

} // namespace

DragDropItem::DragDropItem(QQuickItem* parent) : PointerArea(parent)
{
    // Keeps an ancestor such as a Flickable from taking the pointer over in the middle of a drag.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    setCursor(Qt::OpenHandCursor);
    Pressed.Subscribe(this, [this](QPointF position) { _pressedAt = position; });
    Moved.Subscribe(this, &DragDropItem::Follow);
    Released.Subscribe(this, [this] { Drop(false); });
    Canceled.Subscribe(this, [this] { Drop(true); });
}

void DragDropItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    PointerArea::itemChange(change, data);
    if (change == ItemParentHasChanged)
        Q_EMIT placeChanged();
}

void DragDropItem::Follow(QPointF position)
{
    // Mapped before Lift, which gives this item a new parent and so changes what `position` would
    // map to.
    const QPointF pointer = mapToScene(position);
    // The distance is the sum of both axes: 3 across and 4 down make 7 and lift the item.
    if (_pressedAt && (position - *_pressedAt).manhattanLength() > DragThreshold)
        Lift();
    if (!_dragged)
        return;
    // Centres the item on the pointer: at (100, 50) in its parent, an item of 40 by 20 is put at
    // (80, 40).
    _dragged->setPosition(_dragged->parentItem()->mapFromScene(pointer) - _dragged->boundingRect().center());
    AimAt(ContainerAt(pointer));
}

void DragDropItem::Lift()
{
    _pressedAt.reset();
    _dragged = this;
    if (CloneOnDrag) {
        _dragged = qobject_cast<DragDropItem*>(Templates::Instance().Instantiate(_cloneTemplate, Place()));
        // The press is already forgotten, so the rest of this gesture does nothing.
        if (!_dragged)
            return;
        Cloned.Raise(_dragged);
    }
    QQuickItem* scene = Stage::Instance().UiRoot();
    _containers = ComponentsUnder<DragDropContainer>(scene);
    // Its place goes on owning it, so that it ends with its screen even in the middle of a drag.
    _dragged->setParentItem(scene);
    _dragged->setZ(DraggedDepth);
    _dragged->DragStarted.Raise();
}

void DragDropItem::Drop(bool isCanceled)
{
    _pressedAt.reset();
    // Read before AimAt clears _under.
    DragDropContainer* target = isCanceled ? nullptr : _under.Get();
    AimAt(nullptr);
    DragDropItem* dragged = std::exchange(_dragged, nullptr);
    if (!dragged)
        return;
    // A container that takes no drops still counts as a target, so DiscardOutside does not destroy
    // an item let go over it; the item goes back to Place, which Lift left unchanged.
    if (target && target->AcceptsDrops)
        dragged->Settle(target);
    else if (dragged != this || (DiscardOutside && !target && !isCanceled))
        Destroy(dragged);
    else
        Settle(Place());
}

void DragDropItem::Settle(QQuickItem* place)
{
    SetParent(this, place);
    setPosition({});
    setZ(0);
    DragEnded.Raise();
}

DragDropContainer* DragDropItem::ContainerAt(QPointF scenePosition) const
{
    const auto found = std::ranges::find_if(_containers, [&](const Ref<DragDropContainer>& container) {
        return container && container->isVisible() && container->contains(container->mapFromScene(scenePosition));
    });
    return found != _containers.end() ? found->Get() : nullptr;
}

void DragDropItem::AimAt(DragDropContainer* container)
{
    if (_under && _under != container)
        _under->SetAimedAt(false);
    // Remembered even when it takes no drops, though it is then not marked as aimed at.
    _under = container;
    if (_under)
        _under->SetAimedAt(_under->AcceptsDrops);
}

#include "moc_DragDropItem.cpp"
