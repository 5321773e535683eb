#pragma once

#include "platform/ui/Sprite.h"

/// The small picture that a level is known by.
inline QUrl LevelIconUrl(int levelNumber)
{
    constexpr int iconCount = 28;
    return AssetUrl(QString("levels/%1.svg").arg(std::max(1, (levelNumber + 1) % (iconCount + 1))));
}
