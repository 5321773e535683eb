#include "framework/widgets/UiScrollEvent.h"

#include "framework/popups/UIManager.h"
#include "platform/ui/ScrollView.h"

void UiScrollEvent::Init()
{
    // A view's template may move what is declared in it into its content.
    for (QQuickItem* item = Item(); item && !_scroll; item = item->parentItem())
        _scroll = qobject_cast<ScrollView*>(item);
    if (!_scroll)
        return;
    _orientation = _scroll->property("horizontal").toBool() ? Orientation::Horisontal : Orientation::Vertical;
    Scroll();
}

void UiScrollEvent::Subscribe()
{
    if (!_scroll)
        return;
    UIManager->PopupOpened.Subscribe(this, &UiScrollEvent::SetScroll);
    UIManager->PopupClosed.Subscribe(this, &UiScrollEvent::SetScroll);
    _scroll->Scrolled.Subscribe(this, &UiScrollEvent::Scroll);
}

void UiScrollEvent::SetScroll(UiElementType /*type*/)
{
    _scroll->SetScrollEnabled(!UIManager->GetTopPopup());
}

void UiScrollEvent::Scroll()
{
    const double threshold = _orientation == Orientation::Vertical ? _cellSize / 2 : 0;
    const bool hasLeftTheStart = _scroll->Offset() > threshold;
    if (arrowUp)
        arrowUp->setVisible(hasLeftTheStart);
    if (arrowDown)
        arrowDown->setVisible(!hasLeftTheStart);
}

#include "moc_UiScrollEvent.cpp"
