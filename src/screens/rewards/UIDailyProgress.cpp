#include "screens/rewards/UIDailyProgress.h"

#include "data/Saturate.h"
#include "services/config/RemoteConfig.h"

namespace {

constexpr double PulseScale = 1.2;
constexpr double PulseSeconds = 0.5;

/// In the order of UserBoostType.
constexpr std::array CurrencyIcons{RewardIcon::Energy, RewardIcon::Coins, RewardIcon::Key};

} // namespace

bool UIDailyProgress::Init(QDate day, int score, bool isX2Reward, double delay)
{
    // Each label says what the day has paid altogether, and the doubling pays everything a second time.
    const int runs = isX2Reward ? 2 : 1;
    if (isX2Reward) {
        UserStorage& user = UserStorage::Instance();
        user.SetDailyScore(Saturate(qint64{user.DailyScore()} + score));
        if (const RewardSlot* slot = SlotOf(RewardIcon::Score))
            Animate(slot->backReward, "scale", PulseScale, PulseSeconds).Delay(delay).Yoyo();
    }
    SetViewReward(RewardIcon::Score, qint64{score} * runs);

    const std::optional<Prize> prize = PrizeOn(day);
    if (prize) {
        const RewardIcon icon = CurrencyIcons[static_cast<int>(prize->Currency)];
        const int index = static_cast<int>(icon);
        SetViewReward(icon, qint64{prize->Count} * runs);
        SetRewardView(index, *prize, delay + LeadInSeconds + _indexLevel[index]);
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
    RewardSlot* slot = SlotOf(icon);
    if (!slot)
        return;
    slot->setVisible(true);
    slot->SetCount(count);
    slot->Color();
    slot->Reach();
}

#include "moc_UIDailyProgress.cpp"
