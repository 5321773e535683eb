#pragma once

#include "data/levels/LevelData.h"
#include "gameplay/match/RewardType.h"
#include "platform/ui/ProgressBar.h"
#include "screens/rewards/RewardStrip.h"

/// One step of the remote reward table.
struct RewardLevelConfig
{
    int count = 0;
    int type = 0; ///< 1 for coins, 2 for energy and 3 for keys.
};

/// The three-step reward bar of a level: the harder the level, the further it fills and the more steps pay.
class UIRewardProgress : public RewardStrip
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProgressBar* progress MEMBER progress)
    Q_PROPERTY(Label* noRewardTxt MEMBER noRewardTxt)
    Q_PROPERTY(Label* rewardTitle MEMBER rewardTitle)

public:
    /// Runs the bar as for a win, after `delay` seconds. Each call pays anew. False when there is nothing to pay.
    bool Init(LevelTargetEnum type, RewardType rewardType, double delay = 0);
    void ShowScore(int score);

private:
    void ReadTable();
    std::optional<Prize> PrizeAt(int index) const;
    void ShowNoReward(const char* key);
    bool SetViewReward(int steps, double delay);

    ProgressBar* progress = nullptr;
    Label* noRewardTxt = nullptr;
    Label* rewardTitle = nullptr;
    std::vector<RewardLevelConfig> _config;
};
