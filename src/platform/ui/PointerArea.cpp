/*
 * Turns Qt's mouse events into press events and the two flags that components read. A press sets
 * _held, and moves, the release and the loss of the grab count only while it is set, so a press
 * ends in Released or in Canceled but not in both.
 */
#include "platform/ui/PointerArea.h"

#include "platform/engine/FrameLoop.h"

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void PointerArea::SetColliderEnabled(bool enabled)
{
    _colliderEnabled = enabled;
    // Losing the grab leads to mouseUngrabEvent, which ends the press as canceled.
    if (!enabled && _held)
        ungrabMouse();
}

void PointerArea::mousePressEvent(QMouseEvent* event)
{
    // A press that is not accepted goes on to the items beneath.
    event->setAccepted(_colliderEnabled);
    if (!_colliderEnabled)
        return;
    _held = true;
    SetPressed(true);
    RunGuarded([&] { Pressed.Raise(event->position()); });
}

void PointerArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!_held)
        return;
    SetPressed(contains(event->position()));
    RunGuarded([&] { Moved.Raise(event->position()); });
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before anything else, because Qt also takes the grab away after a release, and
    // mouseUngrabEvent must then find nothing held.
    if (!std::exchange(_held, false))
        return;
    SetPressed(false);
    const bool inside = contains(event->position());
    // A handler of Released may destroy this item, so the reference is tested before the item is
    // used again.
    const Ref<PointerArea> self = this;
    RunGuarded([&] {
        Released.Raise(event->position());
        if (inside && self && isEnabled())
            OnTapped();
    });
}

void PointerArea::mouseUngrabEvent()
{
    if (!std::exchange(_held, false))
        return;
    SetPressed(false);
    RunGuarded([this] { Canceled.Raise(); });
}

void PointerArea::hoverEnterEvent(QHoverEvent* /*event*/)
{
    SetHovered(true);
}

void PointerArea::hoverLeaveEvent(QHoverEvent* /*event*/)
{
    SetHovered(false);
}

void PointerArea::SetPressed(bool pressed)
{
    if (std::exchange(_pressed, pressed) != pressed)
        Q_EMIT pressedChanged();
}

void PointerArea::SetHovered(bool hovered)
{
    if (std::exchange(_hovered, hovered) != hovered)
        Q_EMIT hoveredChanged();
}

#include "moc_PointerArea.cpp"
