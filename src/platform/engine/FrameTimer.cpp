/*
 * Turns real time into steps of the frame loop. A single-shot timer calls CatchUp, which makes the
 * steps that are due and arms the timer for the next; pausing stops it, and resuming counts from
 * zero.
 */
#include "platform/engine/FrameTimer.h"

#include "platform/engine/FrameLoop.h"

#include <cmath>

namespace {

/// After a longer stall, such as a suspended machine, the lost time is dropped instead of being played at speed.
constexpr qint64 MaxStepsAtOnce = 20;
constexpr double NanosecondsPerFrame = 1e9 / FrameLoop::FramesPerSecond;
constexpr double NanosecondsPerMillisecond = 1e6;

} // namespace

FrameTimer::FrameTimer(FrameLoop& loop) : _loop(loop)
{
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &FrameTimer::CatchUp);
    loop.PauseChanged.Subscribe(this, [this](bool paused) { SetRunning(!paused); });
    SetRunning(!loop.IsPaused());
}

void FrameTimer::SetRunning(bool running)
{
    _clock.start();
    _framesDone = 0;
    if (running)
        _timer.start(0);
    else
        _timer.stop();
}

void FrameTimer::CatchUp()
{
    const auto due = static_cast<qint64>(static_cast<double>(_clock.nsecsElapsed()) / NanosecondsPerFrame);
    // The whole backlog counts as done even when it is cut: with 100 frames due and 40 done, 20
    // are made and 40 dropped.
    const qint64 steps = std::min(due - std::exchange(_framesDone, due), MaxStepsAtOnce);
    for (qint64 step = 0; step < steps && !_loop.IsPaused(); ++step)
        _loop.Step();
    // A step may have paused the loop, and arming the timer now would undo SetRunning's stop.
    if (_loop.IsPaused())
        return;

    const double wait =
        static_cast<double>(_framesDone + 1) * NanosecondsPerFrame - static_cast<double>(_clock.nsecsElapsed());
    // Rounded up so as not to wake before the frame is due: 6.47 ms becomes 7. A frame already
    // late gives 0.
    _timer.start(std::max(0, static_cast<int>(std::ceil(wait / NanosecondsPerMillisecond))));
}
