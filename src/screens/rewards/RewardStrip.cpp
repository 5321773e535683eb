#include "screens/rewards/RewardStrip.h"

#include "platform/engine/SceneObject.h"

namespace {

constexpr double PopScale = 1.4;
constexpr double PopSeconds = 0.3;

/// In the order of RewardIcon.
constexpr std::array SlotNames{"SlotEnergy", "SlotKey", "SlotCoins", "SlotScore"};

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

RewardSlot* RewardStrip::SlotOf(RewardIcon icon) const
{
    return FindByName<RewardSlot>(progressPanel, SlotNames[static_cast<int>(icon)]);
}

void RewardStrip::SetRewardView(int index, double delay)
{
    StartRoutine(Pop(index, delay));
}

void RewardStrip::ShowEffect(int index)
{
    const RewardSlot* slot = SlotOf(static_cast<RewardIcon>(index));
    const UIFlyReward* instance = UIFlyReward::Instance();
    if (!slot || !instance)
        return;
    UIFlyReward* flight = instance->Copy(*slot->iconReward, nullptr);
    flight->Init(index);
    flight->MoveToTarget({this, [this, index] { SetReward(index); }});
}

void RewardStrip::SetReward(int index)
{
    // The slot pays nothing when its icon lands, since a kill during the flight lost the reward for good: the win
    // and its doubling are paid the moment they are won (MatchManager::KeepWin, PopupWinLose::PayDouble). The
    // landing only shows the counter taking it in.
    FlyingReward::PulseCounter(static_cast<RewardIcon>(index));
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
