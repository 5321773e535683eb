#include "framework/widgets/UiScrollEvent.h"

#include "framework/popups/UIManager.h"
#include "platform/ui/ScrollView.h"

namespace {

/// Points: too little to be seen.
constexpr double Nudge = 0.1;

} // namespace

void UiScrollEvent::Init()
{
    // A view's template may move what is declared in it into its content.
    for (QQuickItem* item = Item(); item && !_scroll; item = item->parentItem())
        _scroll = qobject_cast<ScrollView*>(item);
    if (!_scroll)
        return;
    _orientation = _scroll->property("horizontal").toBool() ? Orientation::Horisontal : Orientation::Vertical;
    _sizeNoScroll = _cellSize / 2;
    Scroll();
    // Nudged, the view takes its content back within its bounds and tells where it stands. A position that is held
    // is placed again at every change of the layout, and must stay held.
    if (!_scroll->IsPositionHeld())
        _scroll->SetOffset(_scroll->Offset() + Nudge);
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
    const double threshold = _orientation == Orientation::Vertical ? _sizeNoScroll : 0;
    const bool hasLeftTheStart = _scroll->Offset() > threshold;
    if (arrowUp)
        arrowUp->setVisible(hasLeftTheStart);
    if (arrowDown)
        arrowDown->setVisible(!hasLeftTheStart);
}

#include "moc_UiScrollEvent.cpp"
