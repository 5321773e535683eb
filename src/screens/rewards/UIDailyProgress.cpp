#include "screens/rewards/UIDailyProgress.h"

#include "data/Saturate.h"
#include "services/config/RemoteConfig.h"

namespace {

/// The seconds before each slot pops.
constexpr std::array DailyIndexLevel{0.2, 0.5, 0.75};
constexpr double PulseScale = 1.2;
constexpr double PulseSeconds = 0.5;

/// In the order of UserBoostType.
constexpr std::array CurrencyIcons{RewardIcon::Energy, RewardIcon::Coins, RewardIcon::Key};

} // namespace

bool UIDailyProgress::Init(QDate day, int score, bool isX2Reward, double delay)
{
    if (isX2Reward) {
        UserStorage& user = UserStorage::Instance();
        user.SetDailyScore(Saturate(qint64{user.DailyScore()} + score));
        Animate(SlotOf(RewardIcon::Score).backReward, "scale", PulseScale, PulseSeconds).Delay(delay).Yoyo();
    }
    SetViewReward(RewardIcon::Score, qint64{score} * (isX2Reward ? 2 : 1));

    const std::optional<Prize> prize = PrizeOn(day);
    if (prize) {
        const RewardIcon icon = CurrencyIcons[static_cast<int>(prize->Currency)];
        SetViewReward(icon, prize->Count);
        SetRewardView(icon, *prize, delay + LeadInSeconds + DailyIndexLevel[static_cast<int>(icon)]);
    }
    return prize.has_value();
}

std::optional<RewardStrip::Prize> UIDailyProgress::PrizeOn(QDate day) const
{
    const std::vector<CalendarConfig> calendar = RemoteConfig->GetCalendar(day.month());
    const auto entry = std::ranges::find(calendar, day.day(), &CalendarConfig::day);
    return entry == calendar.end() ? std::nullopt : PrizeOf(entry->rewardType, entry->rewardCount);
}

void UIDailyProgress::SetViewReward(RewardIcon icon, qint64 count)
{
    RewardSlot& slot = SlotOf(icon);
    slot.setVisible(true);
    slot.SetCount(count);
    slot.Color();
    slot.Reach();
}

#include "moc_UIDailyProgress.cpp"
