#pragma once

#include "data/progress/LevelProgress.h"
#include "gameplay/board/BasePlane.h"
#include "gameplay/match/RewardType.h"

/// The popup that shows how a match ended, and pays for a win.
class IResultPopup
{
public:
    virtual ~IResultPopup() = default;
    virtual void Init(const LevelData& levelData, bool isWin, RewardType rewardType, LevelProgressPtr result,
                      const HintPlanes& hintPlanes) = 0;
};
