/*
 * Drives the item's angle with one looping linear tween.
 */
#include "framework/widgets/UIRotation.h"

#include <QQuickItem>

namespace {
constexpr double AnticlockwiseTurn = -360;
}

void UIRotation::Start()
{
    const auto turn = [item = Item()](double degrees) {
        // A hidden item only skips the assignment; nothing here pauses the tween.
        if (item->isVisible())
            item->setRotation(degrees);
    };
    const double start = Item()->rotation();
    Animate(start, start + AnticlockwiseTurn, delay, turn).Ease(QEasingCurve::Linear).Loops(loops);
}

#include "moc_UIRotation.cpp"
