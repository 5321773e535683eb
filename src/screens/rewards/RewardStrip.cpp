#include "screens/rewards/RewardStrip.h"

namespace {

constexpr double PopScale = 1.4;
constexpr double PopSeconds = 0.3;

/// The reward table and the calendar number them alike, from 1.
constexpr std::array TableCurrencies{UserStorage::UserBoostType::Coins, UserStorage::UserBoostType::Energy,
                                     UserStorage::UserBoostType::Key};

} // namespace

void RewardSlot::Reach()
{
    _isReached = true;
    Q_EMIT lookChanged();
    _particleSystem->ResetSystem();
}

void RewardSlot::Color()
{
    _isColored = true;
    Q_EMIT lookChanged();
}

std::optional<RewardStrip::Prize> RewardStrip::PrizeOf(int type, int count)
{
    if (type < 1 || type > std::ssize(TableCurrencies) || count <= 0)
        return std::nullopt;
    return Prize{TableCurrencies[type - 1], count};
}

RewardSlot& RewardStrip::SlotOf(RewardIcon icon) const
{
    return *progressPanel->findChildren<RewardSlot*>().at(static_cast<int>(icon));
}

void RewardStrip::SetRewardView(RewardIcon icon, Prize prize, double delay)
{
    Ref<RewardPayment> payment;
    if (isNeedFlyAnimation) {
        const auto credit = [prize] { UserStorage::Instance().ModifyBoostType(prize.Currency, prize.Count); };
        payment = RewardPayment::Owe(SceneObject(), {&UserStorage::Instance(), credit});
    }
    StartRoutine(Pop(icon, payment, delay));
}

Routine RewardStrip::Pop(RewardIcon icon, Ref<RewardPayment> payment, double delay)
{
    RewardSlot& slot = SlotOf(icon);
    co_await Animate(slot.iconReward, "scale", PopScale, PopSeconds).Delay(delay);
    slot.Color();
    if (isNeedFlyAnimation)
        FlyingReward::Launch(UIFlyReward::TemplateName, *slot.iconReward, icon, payment);
    co_await Animate(slot.iconReward, "scale", 1.0, PopSeconds);
}

#include "moc_RewardStrip.cpp"
