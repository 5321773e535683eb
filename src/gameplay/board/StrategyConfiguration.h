#pragma once

#include "framework/constants/GameEnums.h"

/// What a board object is.
struct StrategyConfiguration
{
    GameTypeEnum ObjectType = GameTypeEnum::None;
    GameTypeColor ObjectColor = GameTypeColor::None;
};
