/*
 * Shows one reward with its count, sends its icon to the wallet and closes by itself. ShowReward
 * wraps `complete` in a payment, which is settled when the flight reports back. The panel's
 * routine runs apart from the flight and does not wait for it.
 */
#include "screens/rewards/PopupReward.h"

#include "framework/base/IPopupSounds.h"

#include <algorithm>

namespace {

constexpr double FadeSeconds = 0.5;
constexpr double StaySeconds = 2;
constexpr double FlightDelay = 1.5;

} // namespace

void PopupReward::Initialized(DailyRewardType type, int count, Callback<> complete)
{
    // The sound is scheduled only when there is a picture to fly.
    if (ShowReward(type, count, std::move(complete)))
        Invoke(FlightDelay, [] { PlayPopupSound(ListUIEffectType::FlyEffect); });
}

void PopupReward::Initialized(const DailyOfferManager::DailyConfig& config, Callback<> complete)
{
    ShowReward(config.Gift.Type, config.Gift.Count, std::move(complete));
}

bool PopupReward::ShowReward(DailyRewardType type, int count, Callback<> complete)
{
    _countTxt->SetText(QString::number(count));
    const Ref<RewardPayment> payment = RewardPayment::Owe(SceneObject(), std::move(complete));
    const SpriteReward sprites[] = {
        {DailyRewardType::Helper, energyReward, RewardIcon::Energy},
        {DailyRewardType::Coins, coinReward, RewardIcon::Coins},
        {DailyRewardType::Key, keyReward, RewardIcon::Key},
    };
    const auto* sprite = std::ranges::find(sprites, type, &SpriteReward::Type);
    // A type without a picture still shows its count, but starts no flight.
    if (sprite == std::end(sprites))
        return false;

    sprite->Sprite->setVisible(true);
    // Captures the picture and icon by value, because the `sprites` array is gone when this fires.
    Invoke(FlightDelay, [payment, picture = sprite->Sprite, icon = sprite->Icon] {
        picture->setVisible(false);
        if (!payment)
            return;
        const UIFlyDaily* instance = UIFlyDaily::Instance();
        // What cannot be seen flying is still the player's.
        if (!instance)
            return payment->Settle();
        UIFlyDaily* flight = instance->Copy(*picture, payment);
        // Init chooses the target, so it must come before MoveToTarget.
        flight->Init(static_cast<int>(icon));
        // Tied to the payment and not to the popup, which may have closed by then.
        flight->MoveToTarget({payment.Get(), [payment, icon] {
                                  FlyingReward::PulseCounter(icon);
                                  payment->Settle();
                              }});
    });
    return true;
}

void PopupReward::FillUIElementsInfo()
{
    PlayPopupSound(ListUIEffectType::GetReward);
    StartRoutine(ShowAndClose());
}

Routine PopupReward::ShowAndClose()
{
    // Not awaited, so the scaling runs alongside the fade-in. Closing comes after 0.5 + 2 + 0.5 =
    // 3 seconds.
    Animate(_panel, "scale", 1.0, FadeSeconds).From(0.0).Ease(QEasingCurve::OutBack);
    co_await Animate(_panel, "opacity", 1.0, FadeSeconds).From(0.0);
    co_await Seconds(StaySeconds);
    co_await Animate(_panel, "opacity", 0.0, FadeSeconds);
    Close();
}

#include "moc_PopupReward.cpp"
