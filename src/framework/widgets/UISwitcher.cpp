#include "framework/widgets/UISwitcher.h"

#include "platform/engine/FrameLoop.h"

namespace {
constexpr double CrossingSeconds = 0.1;
}

void UISwitcher::UpdateState(bool value, bool fast, Callback<> onChange)
{
    if (!_onChange)
        _onChange = std::move(onChange);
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
    _collision->Clicked.Subscribe(this, [this] { _onChange(); });
}

Routine UISwitcher::Slide()
{
    const double step = 2 * Target() / CrossingSeconds * FrameLoop::DeltaTime;
    while ((Target() - (_pointer->x() + step)) * step > 0) {
        _pointer->setX(_pointer->x() + step);
        co_await NextFrame();
    }
    PlaceKnob();
}

void UISwitcher::PlaceKnob()
{
    _pointer->setPosition({Target(), 0});
    _background->setProperty("color", Value ? _onColor : _offColor);
    if (_icon)
        _icon->SetSource(Value ? _enableIcon : _disableIcon);
}

#include "moc_UISwitcher.cpp"
