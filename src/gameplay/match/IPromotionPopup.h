#pragma once

#include "framework/constants/GameEnums.h"
#include "platform/engine/Callback.h"

/// The popup in which the player chooses what a pawn becomes.
class IPromotionPopup
{
public:
    virtual ~IPromotionPopup() = default;
    virtual void Init(GameTypeColor color, Callback<GameRulesType> action) = 0;
};
