#include "screens/rewards/FlyingReward.h"

#include "framework/base/IPopupSounds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

#include <algorithm>

namespace {

/// In the order of RewardIcon.
constexpr const char* CounterNames[] = {"WalletEnergy", "WalletKeys", "WalletCoins"};

QPointF CentreInScene(const QQuickItem& item)
{
    return item.mapToItem(Stage::Instance().UiRoot(), item.boundingRect().center());
}

/// That of the topmost wallet in sight, since a popup may show one of its own.
QPointF CounterPosition(RewardIcon icon)
{
    const QQuickItem* root = Stage::Instance().UiRoot();
    QList<QQuickItem*> layers = root->childItems();
    std::ranges::stable_sort(layers, {}, &QQuickItem::z);
    std::ranges::reverse(layers);
    for (QQuickItem* layer : std::as_const(layers)) {
        const auto* counter = FindByName<QQuickItem>(layer, CounterNames[static_cast<int>(icon)]);
        if (counter && counter->isVisible())
            return CentreInScene(*counter);
    }
    return {root->width() / 2, 0};
}

} // namespace

void FlyingReward::Launch(const QString& templateName, const QQuickItem& origin, RewardIcon icon,
                          RewardPayment* payment)
{
    auto* flight = Templates::Instance().Instantiate<FlyingReward>(templateName, Stage::Instance().UiRoot());
    flight->Item()->setPosition(CentreInScene(origin));
    flight->_payment = payment;
    if (payment)
        payment->HandTo(flight->SceneObject());
    flight->Init(icon);
    flight->MoveToTarget();
}

void FlyingReward::Fly(const Course& course)
{
    _fxEffect->setVisible(true);
    // The two axes ease differently, which bends the path into an arc.
    Animate(Item(), "x", currentPos.x(), course.MoveSeconds).Ease(QEasingCurve::OutSine);
    Animate(Item(), "y", currentPos.y(), course.MoveSeconds).Ease(QEasingCurve::InOutCubic).OnComplete([this] {
        for (QQuickItem* icon : {_energy, _key, _coins})
            icon->setVisible(false);
    });
    Animate(_body, "scale", course.FinalScale, course.ShrinkSeconds).Delay(course.ShrinkDelay).OnComplete([this] {
        if (_payment)
            _payment->Settle();
    });
    Animate(Item(), "opacity", 0.0, course.LifeSeconds - course.MoveSeconds)
        .Delay(course.MoveSeconds)
        .Ease(QEasingCurve::InQuad)
        .OnComplete([this] { Destroy(SceneObject()); });
}

void FlyingReward::Init(RewardIcon icon)
{
    Q_ASSERT(icon != RewardIcon::Score);
    _energy->setVisible(icon == RewardIcon::Energy);
    _key->setVisible(icon == RewardIcon::Key);
    _coins->setVisible(icon == RewardIcon::Coins);
    currentPos = CounterPosition(icon);
}

void UIFlyReward::MoveToTarget()
{
    Fly({.MoveSeconds = 1, .ShrinkDelay = 0.75, .ShrinkSeconds = 1, .FinalScale = 0.5, .LifeSeconds = 1.75});
}

void UIFlyDaily::MoveToTarget()
{
    PlayPopupSound(ListUIEffectType::FlyEffect);
    Fly({.MoveSeconds = 1.2, .ShrinkDelay = 0, .ShrinkSeconds = 1, .FinalScale = 0.25, .LifeSeconds = 3});
}

#include "moc_FlyingReward.cpp"
