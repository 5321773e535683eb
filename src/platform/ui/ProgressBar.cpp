/*
 * Clamps the share before comparing it, so 1.5 after 1 raises no signal.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

void ProgressBar::SetValue(double value)
{
    // NaN would pass through std::clamp and, being unequal to itself, signal on every call.
    const double share = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
    if (std::exchange(_value, share) != share)
        Q_EMIT valueChanged();
}

#include "moc_ProgressBar.cpp"
