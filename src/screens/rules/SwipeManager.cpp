/*
 * Turns a press and release on the registered areas into a swipe for the callback set through
 * Init. The press stores its point, the release measures the stroke from it, and Classify names
 * the direction by angle alone. SwipeTouch is a separate path with its own start point, and
 * returns its result instead of calling back.
 */
#include "screens/rules/SwipeManager.h"

#include "platform/ui/Viewport.h"

#include <QVector2D>

#include <cmath>

Swipe SwipeManager::Classify(QPointF stroke)
{
    // The sine of 30 degrees, which is how far a stroke may lean.
    constexpr float MaxLean = 0.5F;

    const QVector2D direction = QVector2D(stroke).normalized();
    // Without this, a stroke of no length would pass the next test and read as Down.
    if (direction.isNull())
        return Swipe::None;
    if (std::abs(direction.x()) < MaxLean)
        return direction.y() < 0 ? Swipe::Up : Swipe::Down;
    // A stroke of (30, 10) normalizes to about (0.95, 0.32) and is Right; (10, 10) gives 0.71
    // twice and is None.
    if (std::abs(direction.y()) < MaxLean)
        return direction.x() < 0 ? Swipe::Left : Swipe::Right;
    return Swipe::None;
}

Swipe SwipeManager::SwipeTouch(const QTouchEvent& event)
{
    if (event.points().isEmpty())
        return Swipe::None;
    const QEventPoint& touch = event.points().front();
    if (touch.state() == QEventPoint::Pressed)
        _touchStart = touch.globalPosition();
    if (touch.state() != QEventPoint::Released)
        return Swipe::None;
    const QPointF stroke = touch.globalPosition() - _touchStart;
    return std::hypot(stroke.x(), stroke.y()) < minSwipeLength ? Swipe::None : Classify(stroke);
}

void SwipeManager::Awake()
{
    Container::Current().Provide(*this);
    for (PointerArea* area : std::as_const(_coliders)) {
        area->Pressed.Subscribe(this, [this](QPointF point) { _pressPosition = point; });
        area->Released.Subscribe(this, [this, area](QPointF point) { OnRelease(*area, point); });
    }
}

void SwipeManager::OnRelease(const PointerArea& area, QPointF point)
{
    QPointF stroke = point - _pressPosition;
    // The pages lie from the right in a right-to-left language, so a stroke to the right turns to the next one there.
    if (const Viewport* viewport = TryResolve<Viewport>(); viewport && viewport->IsRightToLeft())
        stroke.setX(-stroke.x());
    Swipe direction = Classify(stroke);
    // A tap has no stroke to classify, so the area's name decides, and the mirroring above does
    // not touch it.
    if (point == _pressPosition && area.objectName().contains("Previous"))
        direction = Swipe::Right;
    else if (point == _pressPosition && area.objectName().contains("Next"))
        direction = Swipe::Left;
    if (direction != Swipe::None)
        _action(direction);
}

#include "moc_SwipeManager.cpp"
