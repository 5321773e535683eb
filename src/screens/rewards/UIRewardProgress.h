#pragma once

#include "gameplay/match/RewardType.h"
#include "gameplay/match/WinReward.h"
#include "platform/ui/ProgressBar.h"
#include "screens/rewards/RewardStrip.h"

/// The three-step reward bar of a level: the harder the level, the further it fills and the more steps pay.
class UIRewardProgress : public RewardStrip
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProgressBar* progress MEMBER progress)
    Q_PROPERTY(Label* noRewardTxt MEMBER noRewardTxt)
    Q_PROPERTY(Label* rewardTitle MEMBER rewardTitle)

public:
    /// Runs the bar as for a win, after `delay` seconds, showing what the win has paid; a second call shows the
    /// doubling, whose labels count both runs. False when there is nothing to pay.
    bool Init(LevelTargetEnum type, RewardType rewardType, double delay = 0);
    void ShowScore(int score);

private:
    /// The table's step for slot `index`, or null when it has none that can be read.
    const RewardLevelConfig* EntryAt(int index) const;
    bool PaysAt(int index) const;
    void ShowNoReward(const char* key);
    bool SetViewReward(int steps, double delay);

    /// For each slot, how far the bar fills to reach it, and the seconds before it pops.
    static constexpr std::array _indexLevel{0.2, 0.5, 1.0};

    ProgressBar* progress = nullptr;
    Label* noRewardTxt = nullptr;
    Label* rewardTitle = nullptr;
    std::vector<RewardLevelConfig> _config;
    /// How many times a win has run the bar: the doubling runs it twice.
    int _runs = 0;
};
