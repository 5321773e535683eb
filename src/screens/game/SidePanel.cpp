/*
 * Stores a flag and signals just when its value really changes.
 */
#include "screens/game/SidePanel.h"

void SidePanel::Set(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        Q_EMIT changed();
}

#include "moc_SidePanel.cpp"
