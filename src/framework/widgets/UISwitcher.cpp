/*
 * Keeps the on/off value and brings the knob to its end, at once or by a slide over frames.
 */
#include "framework/widgets/UISwitcher.h"

#include "platform/engine/FrameLoop.h"

namespace {
constexpr double CrossingSeconds = 0.1;
}

void UISwitcher::UpdateState(bool value, bool fast, Callback<> onChange)
{
    if (!_onChange)
        _onChange = std::move(onChange);
    // A fast call goes through even for an unchanged value, so it can place the knob for the
    // default state.
    if (value == Value && !fast)
        return;
    Value = value;
    StopAllRoutines();
    if (fast)
        PlaceKnob();
    else
        StartRoutine(Slide());
}

void UISwitcher::Awake()
{
    collision->Clicked.Subscribe(this, [this] { _onChange(); });
}

Routine UISwitcher::Slide()
{
    const double step = 2 * Target() / CrossingSeconds * FrameLoop::DeltaTime;
    // The step carries the sign of the direction, so either way the product is positive until the
    // next step would reach the target.
    while ((Target() - (pointer->x() + step)) * step > 0) {
        pointer->setX(pointer->x() + step);
        co_await NextFrame();
    }
    PlaceKnob();
}

void UISwitcher::PlaceKnob()
{
    pointer->setPosition({Target(), 0});
    background->setProperty("color", Value ? onColor : offColor);
    if (icon)
        icon->SetSource(Value ? enableIcon : disableIcon);
}

#include "moc_UISwitcher.cpp"
