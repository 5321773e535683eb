/*
 * Drives a Flickable along one axis and reports its place as a position from 0 to 1. SetPosition
 * stores a held position, which HoldPosition applies again whenever the content or the Flickable
 * changes size. A drag, a turn of the wheel or SetOffset clears it, and from then on Position is
 * measured from the Flickable. Wheel events are caught by an event filter and become a glide of
 * fixed length.
 */
#include "platform/ui/ScrollView.h"

#include "platform/engine/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PointsPerWheelNotch = 96;
constexpr double AnglePerWheelNotch = QWheelEvent::DefaultDeltasPerStep;
constexpr double GlideSeconds = 0.18;

} // namespace

void ScrollView::SetFlickable(QQuickItem* flickable)
{
    _flickable = flickable;
    flickable->installEventFilter(this);
    // Flickable has no public C++ class, so its signals are connected by name.
    for (const char* signal : {SIGNAL(contentXChanged()), SIGNAL(contentYChanged())})
        connect(flickable, signal, this, SLOT(OnMoved()));
    for (const char* signal : {SIGNAL(contentWidthChanged()), SIGNAL(contentHeightChanged()), SIGNAL(widthChanged()),
                               SIGNAL(heightChanged())})
        connect(flickable, signal, this, SLOT(HoldPosition()));
    for (const char* signal : {SIGNAL(dragEnded()), SIGNAL(movementEnded())})
        connect(flickable, signal, this, SLOT(finishDrag()));
    connect(flickable, SIGNAL(dragStarted()), this, SLOT(OnPlayerScrolls()));
}

double ScrollView::Position() const
{
    // The held value is the answer even before the layout can reach it: while the content has no
    // size, Travel() is 0 and a measured position would be 0 too.
    if (_heldPosition)
        return *_heldPosition;
    return Travel() > 0 ? std::clamp(Offset() / Travel(), 0.0, 1.0) : 0;
}

void ScrollView::SetPosition(double position)
{
    // A glide still running would move the view away from the new position at its next step.
    _glide.Stop();
    _heldPosition = std::isnan(position) ? 0 : std::clamp(position, 0.0, 1.0);
    if (_flickable)
        QMetaObject::invokeMethod(_flickable, "cancelFlick");
    HoldPosition();
}

double ScrollView::Offset() const
{
    // The origin is subtracted because a Flickable's content need not begin at 0: a contentY of
    // 150 with an originY of -50 is an offset of 200.
    return Measure("contentY", "contentX") - Measure("originY", "originX");
}

void ScrollView::SetOffset(double offset)
{
    // The hold ends first, or the next layout change would pull the view back to the held
    // position.
    OnPlayerScrolls();
    MoveTo(offset);
}

void ScrollView::SetScrollEnabled(bool enabled)
{
    if (std::exchange(_scrollEnabled, enabled) != enabled)
        Q_EMIT scrollEnabledChanged();
}

void ScrollView::finishDrag()
{
    RunGuarded([this] { DragFinished.Raise(); });
}

bool ScrollView::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    // Returning true keeps the wheel from the Flickable in either case. A turn that is not
    // accepted, as when all the content fits, can still go on to an item beneath.
    event->setAccepted(TurnWheel(*static_cast<QWheelEvent*>(event)));
    return true;
}

void ScrollView::OnMoved()
{
    Q_EMIT positionChanged();
    RunGuarded([this] { Scrolled.Raise(); });
}

void ScrollView::OnPlayerScrolls()
{
    _glide.Stop();
    _heldPosition.reset();
}

void ScrollView::HoldPosition()
{
    // With 0.5 held, content of 1000 in a view of 400 has a travel of 600 and moves to 300; if the
    // content grows to 1400, the view moves to 500.
    if (_heldPosition)
        MoveTo(*_heldPosition * Travel());
    Q_EMIT positionChanged();
}

double ScrollView::Measure(const char* vertical, const char* horizontal) const
{
    return _flickable ? _flickable->property(_horizontal ? horizontal : vertical).toDouble() : 0;
}

double ScrollView::Travel() const
{
    return std::max(0.0, Measure("contentHeight", "contentWidth") - Measure("height", "width"));
}

void ScrollView::MoveTo(double offset)
{
    if (_flickable) {
        _flickable->setProperty(_horizontal ? "contentX" : "contentY",
                                Measure("originY", "originX") + std::clamp(offset, 0.0, Travel()));
    }
}

// Flickable takes a notch for a weak flick, which is slow and uneven. Here every notch goes the same distance.
bool ScrollView::TurnWheel(const QWheelEvent& wheel)
{
    if (!_scrollEnabled || Travel() <= 0)
        return false;
    // A plain wheel turns only about y, so a horizontal view falls back on that.
    const int angle = _horizontal && wheel.angleDelta().x() != 0 ? wheel.angleDelta().x() : wheel.angleDelta().y();
    // Counts from the target of a running glide, so that quick notches add up: two from the start
    // aim at 192, even if the first has only reached 40. This must be read before OnPlayerScrolls
    // stops the glide.
    const double from = _glide.IsRunning() ? _glideTarget : Offset();
    _glideTarget = std::clamp(from - angle / AnglePerWheelNotch * PointsPerWheelNotch, 0.0, Travel());

    OnPlayerScrolls();
    QMetaObject::invokeMethod(_flickable, "cancelFlick");
    _glide = Tween(this, Offset(), _glideTarget, GlideSeconds, [this](double offset) { MoveTo(offset); });
    _glide.OnComplete([this] { finishDrag(); });
    return true;
}

#include "moc_ScrollView.cpp"
