/*
 * Fills the strip in one call: the score's slot lights up at once, while the slot of the day's
 * prize, when there is one, is lit and then handed to the base strip to pop. Nothing is credited
 * here.
 */
#include "screens/rewards/UIDailyProgress.h"

#include "gameplay/match/WinReward.h"

namespace {

constexpr double PulseScale = 1.2;
constexpr double PulseSeconds = 0.5;

/// In the order of UserBoostType.
constexpr std::array CurrencyIcons{RewardIcon::Energy, RewardIcon::Coins, RewardIcon::Key};

} // namespace

bool UIDailyProgress::Init(QDate day, int score, bool isX2Reward, double delay)
{
    // Each label says what the day has paid altogether, and the doubling paid everything a second time.
    const int runs = isX2Reward ? 2 : 1;
    if (const RewardSlot* slot = SlotOf(RewardIcon::Score); slot && isX2Reward)
        Animate(slot->backReward, "scale", PulseScale, PulseSeconds).Delay(delay).Yoyo();
    SetViewReward(RewardIcon::Score, qint64{score} * runs);

    const std::optional<WinReward::Prize> prize = WinReward::PrizeOn(day);
    if (prize) {
        const RewardIcon icon = CurrencyIcons[static_cast<int>(prize->Currency)];
        const int index = static_cast<int>(icon);
        SetViewReward(icon, qint64{prize->Count} * runs);
        // The delays have no entry for Score; the index stays in range because CurrencyIcons
        // yields only Energy, Key or Coins. With no delay given, a key pops after 0.25 + 0.5 =
        // 0.75 seconds.
        SetRewardView(index, delay + LeadInSeconds + _indexLevel[index]);
    }
    return prize.has_value();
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
