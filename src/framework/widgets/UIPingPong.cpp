#include "framework/widgets/UIPingPong.h"

#include <QQuickItem>

void UIPingPong::Run()
{
    // Taking the scale from the middle of a pulse would leave the item larger each time.
    if (!_pulse.IsRunning())
        _restingScale = Item()->scale();
    _pulse.Stop();
    _swing.Stop();
    _pulse = StartRoutine(Pulse());
}

void UIPingPong::Start()
{
    if (_runInAwake)
        Run();
}

Routine UIPingPong::Pulse()
{
    for (int done = 0; _loop == Tween::Forever || done < std::max(_loop, 1); ++done) {
        // Every other pass runs backwards, which puts its delay at the end, next to the following one.
        if (done % 2 == 0 && _delay > 0)
            co_await Seconds(done == 0 ? _delay : 2 * _delay);
        if (_loop == Tween::Forever)
            co_await Until([this] { return Item()->isVisible(); });
        for (const double height : {_scale, 0.0}) {
            _swing = Animate(Item(), "scale", _restingScale + height, _duration);
            co_await _swing;
        }
    }
}

#include "moc_UIPingPong.cpp"
