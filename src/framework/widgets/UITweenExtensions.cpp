/*
 * Passes the item twice: it bounds the tween's life and it fades.
 */
#include "framework/widgets/UITweenExtensions.h"

#include <QQuickItem>

Tween UITweenExtensions::Fade(QQuickItem* item, double endValue, double duration)
{
    return {item, item, "opacity", endValue, duration};
}
