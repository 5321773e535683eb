/*
 * Steps a colour's alpha up or down, one step a frame, then runs the caller's action.
 */
#include "framework/widgets/UIFade.h"

Routine UIFade::FadeInRoutine(double time, Callback<> action)
{
    return Fade(zeroAlpha, 1, time, std::move(action));
}

Routine UIFade::FadeOutRoutine(double time, Callback<> action)
{
    return Fade(oneAlpha, -1, time, std::move(action));
}

void UIFade::SetAlphaZero()
{
    auto color = SceneObject()->property("color").value<QColor>();
    color.setAlpha(0);
    SceneObject()->setProperty("color", color);
}

Routine UIFade::Fade(QColor color, double direction, double time, Callback<> action)
{
    // The routine runs on its caller, who may outlive the cover.
    const Ref<QObject> image = SceneObject();
    const double frames = time * _frameRate;
    image->setProperty("color", color);
    // Half a second gives 7.5 frames and so 8 steps of 1/7.5, the last of which the clamp cuts off
    // at 1.
    for (int frame = 0; frame < frames && image; ++frame) {
        color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() + direction / frames, 0.0, 1.0)));
        image->setProperty("color", color);
        co_await NextFrame();
    }
    // Also reached when the object is gone or the time is zero.
    action();
}

#include "moc_UIFade.cpp"
