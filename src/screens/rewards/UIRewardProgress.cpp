#include "screens/rewards/UIRewardProgress.h"

#include "services/config/LenientJson.h"
#include "services/config/RemoteConfig.h"
#include "services/localization/LocalizationManager.h"

namespace {

/// For each slot, how far the bar fills to reach it, and the seconds before it pops.
constexpr std::array IndexLevel{0.2, 0.5, 1.0};
constexpr double FillSeconds = 1.5;

int StepsOf(LevelTargetEnum type)
{
    switch (type) {
    case LevelTargetEnum::OtherLight:
        return 1;
    case LevelTargetEnum::OtherMedium:
        return 2;
    case LevelTargetEnum::OtherHard:
        return 3;
    default:
        return 0;
    }
}

} // namespace

bool UIRewardProgress::Init(LevelTargetEnum type, RewardType rewardType, double delay)
{
    progressPanel->setVisible(rewardType == RewardType::New);
    if (rewardType != RewardType::New) {
        ShowNoReward(rewardType == RewardType::Complete ? "_no_reward_title" : "_no_reward_2_title");
        return false;
    }

    ReadTable();
    for (int index = 0; index < std::ssize(IndexLevel); ++index) {
        RewardSlot& slot = SlotOf(static_cast<RewardIcon>(index));
        const std::optional<Prize> prize = PrizeAt(index);
        slot.setVisible(prize.has_value());
        if (prize)
            slot.SetCount(prize->Count);
    }

    if (const int steps = StepsOf(type); steps > 0)
        return SetViewReward(steps, delay);
    ShowNoReward("reward_puzzles_only");
    return false;
}

void UIRewardProgress::ShowScore(int score)
{
    rewardTitle->SetText(QString::number(score));
}

void UIRewardProgress::ReadTable()
{
    _config.clear();
    if (const nlohmann::json table = RemoteConfig->GetValueJson("_reward_level_config"); table.is_array()) {
        for (const nlohmann::json& step : table)
            _config.push_back({LenientJson::IntMember(step, "count"), LenientJson::IntMember(step, "type")});
    }
}

std::optional<RewardStrip::Prize> UIRewardProgress::PrizeAt(int index) const
{
    return index < std::ssize(_config) ? PrizeOf(_config[index].type, _config[index].count) : std::nullopt;
}

void UIRewardProgress::ShowNoReward(const char* key)
{
    noRewardTxt->SetText(LocalizationManager->GetString(key));
    noRewardTxt->setVisible(true);
}

bool UIRewardProgress::SetViewReward(int steps, double delay)
{
    const double start = delay + LeadInSeconds;
    Animate(progress, "value", IndexLevel[steps - 1], FillSeconds).From(0.0).Delay(start);
    bool pays = false;
    for (int index = 0; index < steps; ++index) {
        if (const std::optional<Prize> prize = PrizeAt(index)) {
            const auto icon = static_cast<RewardIcon>(index);
            SlotOf(icon).Reach();
            SetRewardView(icon, *prize, start + IndexLevel[index]);
            pays = true;
        }
    }
    return pays;
}

#include "moc_UIRewardProgress.cpp"
