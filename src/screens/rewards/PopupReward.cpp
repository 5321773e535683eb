#include "screens/rewards/PopupReward.h"

#include "framework/base/IPopupSounds.h"

namespace {

constexpr double FadeSeconds = 0.5;
constexpr double StaySeconds = 2;
constexpr double FlightDelay = 1.5;

} // namespace

void PopupReward::Initialized(DailyRewardType type, int count, Callback<> complete)
{
    _countTxt->SetText(QString::number(count));
    const Ref<RewardPayment> payment = RewardPayment::Owe(SceneObject(), std::move(complete));
    const auto show = [&](QQuickItem* picture, RewardIcon icon) {
        picture->setVisible(true);
        Invoke(FlightDelay, [=] {
            FlyingReward::Launch(UIFlyDaily::TemplateName, *picture, icon, payment);
            picture->setVisible(false);
        });
    };

    const SpriteReward sprites[] = {
        {DailyRewardType::Helper, energyReward, RewardIcon::Energy},
        {DailyRewardType::Coins, coinReward, RewardIcon::Coins},
        {DailyRewardType::Key, keyReward, RewardIcon::Key},
    };
    for (const SpriteReward& sprite : sprites)
        if (sprite.Type == type)
            return show(sprite.Sprite, sprite.Icon);
}

void PopupReward::FillUIElementsInfo()
{
    PlayPopupSound(ListUIEffectType::GetReward);
    StartRoutine(ShowAndClose());
}

Routine PopupReward::ShowAndClose()
{
    Animate(_panel, "scale", 1.0, FadeSeconds).From(0.0).Ease(QEasingCurve::OutBack);
    co_await Animate(_panel, "opacity", 1.0, FadeSeconds).From(0.0);
    co_await Seconds(StaySeconds);
    co_await Animate(_panel, "opacity", 0.0, FadeSeconds);
    Close();
}

#include "moc_PopupReward.cpp"
