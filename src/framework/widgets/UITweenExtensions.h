#pragma once

#include "platform/engine/Tween.h"

class QQuickItem;

namespace UITweenExtensions {

/// Takes the opacity of a panel or a widget from where it is to `endValue`. The tween ends with the item.
Tween Fade(QQuickItem* item, double endValue, double duration);

} // namespace UITweenExtensions
