#pragma once

#include "platform/engine/Component.h"

#include <QColor>

/// Fades the colour of its Rectangle in or out, as a cover over a page change. It counts frames, not seconds.
class UIFade : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor zeroAlpha MEMBER zeroAlpha)
    Q_PROPERTY(QColor oneAlpha MEMBER oneAlpha)

public:
    using Component::Component;

    Routine FadeInRoutine(double time, Callback<> action = {});
    Routine FadeOutRoutine(double time, Callback<> action = {});
    void SetAlphaZero();

private:
    /// The steps of a fade a second of its time.
    static constexpr double _frameRate = 15;

    Routine Fade(QColor color, double direction, double time, Callback<> action);

    QColor zeroAlpha = Qt::transparent;
    QColor oneAlpha = Qt::black;
};
