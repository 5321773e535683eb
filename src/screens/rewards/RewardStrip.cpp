#include "screens/rewards/RewardStrip.h"

#include "platform/engine/SceneObject.h"

namespace {

constexpr double PopScale = 1.4;
constexpr double PopSeconds = 0.3;

/// In the order of RewardIcon.
constexpr std::array SlotNames{"SlotEnergy", "SlotKey", "SlotCoins", "SlotScore"};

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
    static_assert(TableCurrencies.size() == TableTypes);
    if (type < 1 || type > TableTypes || count <= 0)
        return std::nullopt;
    return Prize{TableCurrencies[type - 1], count};
}

RewardSlot* RewardStrip::SlotOf(RewardIcon icon) const
{
    return FindByName<RewardSlot>(progressPanel, SlotNames[static_cast<int>(icon)]);
}

void RewardStrip::SetRewardView(int index, std::optional<Prize> prize, double delay)
{
    if (isNeedFlyAnimation && prize) {
        // A doubling run owes the same slot again, and the first debt is not forgiven.
        SetReward(index);
        const auto credit = [prize = *prize] { UserStorage::Instance().ModifyBoostType(prize.Currency, prize.Count); };
        _owed[index] = RewardPayment::Owe(SceneObject(), {&UserStorage::Instance(), credit});
    }
    StartRoutine(Pop(index, delay));
}

void RewardStrip::ShowEffect(int index)
{
    const RewardSlot* slot = SlotOf(static_cast<RewardIcon>(index));
    const UIFlyReward* instance = UIFlyReward::Instance();
    // What cannot be seen flying is still the player's.
    if (!slot || !instance)
        return SetReward(index);

    UIFlyReward* flight = instance->Copy(*slot->iconReward, _owed[index]);
    flight->Init(index);
    flight->MoveToTarget({this, [this, index] { SetReward(index); }});
}

void RewardStrip::SetReward(int index)
{
    if (RewardPayment* payment = std::exchange(_owed[index], {}))
        payment->Settle();
}

Routine RewardStrip::Pop(int index, double delay)
{
    RewardSlot* slot = SlotOf(static_cast<RewardIcon>(index));
    if (slot) {
        co_await Animate(slot->iconReward, "scale", PopScale, PopSeconds).Delay(delay);
        slot->Color();
    }
    if (isNeedFlyAnimation)
        ShowEffect(index);
    if (slot)
        co_await Animate(slot->iconReward, "scale", 1.0, PopSeconds);
}

#include "moc_RewardStrip.cpp"
