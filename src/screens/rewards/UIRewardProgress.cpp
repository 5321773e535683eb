#include "screens/rewards/UIRewardProgress.h"

#include "services/localization/LocalizationManager.h"

namespace {

constexpr double FillSeconds = 1.5;

} // namespace

bool UIRewardProgress::Init(LevelTargetEnum type, RewardType rewardType, double delay)
{
    progressPanel->setVisible(rewardType == RewardType::New);
    if (rewardType != RewardType::New) {
        ShowNoReward(rewardType == RewardType::Complete ? "_no_reward_title" : "_no_reward_2_title");
        return false;
    }

    _config = WinReward::ReadTable();
    const int steps = WinReward::StepsOf(type);
    if (steps > 0)
        ++_runs;
    for (int index = 0; index < std::ssize(_indexLevel); ++index) {
        RewardSlot* slot = SlotOf(static_cast<RewardIcon>(index));
        const RewardLevelConfig* entry = EntryAt(index);
        if (!slot)
            continue;
        slot->setVisible(entry);
        // A slot that pays says what it has paid altogether, so a doubling run shows twice the table's count.
        const bool pays = index < steps && PaysAt(index);
        if (entry)
            slot->SetCount(qint64{entry->count} * (pays ? _runs : 1));
    }

    progress->SetValue(0);
    return steps > 0 && SetViewReward(steps, delay);
}

void UIRewardProgress::ShowScore(int score)
{
    rewardTitle->SetText(QString::number(score));
}

const RewardLevelConfig* UIRewardProgress::EntryAt(int index) const
{
    // A table with fewer steps than the bar, a currency that is not known or a debt reads as no step at all.
    if (index >= std::ssize(_config) || _config[index].type < 0 || _config[index].type > WinReward::TableTypes ||
        _config[index].count < 0)
        return nullptr;
    return &_config[index];
}

bool UIRewardProgress::PaysAt(int index) const
{
    const RewardLevelConfig* entry = EntryAt(index);
    return entry && WinReward::PrizeOf(entry->type, entry->count);
}

void UIRewardProgress::ShowNoReward(const char* key)
{
    noRewardTxt->SetText(LocalizationManager->GetString(key));
    noRewardTxt->setVisible(true);
}

bool UIRewardProgress::SetViewReward(int steps, double delay)
{
    const double start = delay + LeadInSeconds;
    Animate(progress, "value", _indexLevel[steps - 1], FillSeconds).From(0.0).Delay(start);
    bool pays = false;
    for (int index = 0; index < steps; ++index) {
        // A step that pays nothing is reached and pops all the same.
        if (!EntryAt(index))
            continue;
        if (RewardSlot* slot = SlotOf(static_cast<RewardIcon>(index)))
            slot->Reach();
        SetRewardView(index, start + _indexLevel[index]);
        pays = pays || PaysAt(index);
    }
    return pays;
}

#include "moc_UIRewardProgress.cpp"
