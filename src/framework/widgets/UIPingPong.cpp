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
    if (runInAwake)
        Run();
}

Routine UIPingPong::Pulse()
{
    for (int done = 0; loop == Tween::Forever || done < std::max(loop, 1); ++done) {
        // Every other pass runs backwards, which puts its delay at the end, next to the following one.
        if (done % 2 == 0 && delay > 0)
            co_await Seconds(done == 0 ? delay : 2 * delay);
        if (loop == Tween::Forever)
            co_await Until([this] { return Item()->isVisible(); });
        for (const double height : {scale, 0.0}) {
            _swing = Animate(Item(), "scale", _restingScale + height, duration);
            co_await _swing;
        }
    }
}

#include "moc_UIPingPong.cpp"
