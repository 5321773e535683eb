/*
 * Flies a copy of a reward icon to its wallet counter and then destroys it. Place sets the start
 * and hands over the payment, Init picks the picture and the target, and both must precede Fly.
 * The target is read once, so a counter that moves later is not followed.
 */
#include "screens/rewards/FlyingReward.h"

#include "framework/base/IPopupSounds.h"
#include "platform/engine/SceneObject.h"
#include "screens/wallet/UIUserPanel.h"

#include <algorithm>

namespace {

/// In the order of RewardIcon.
constexpr const char* CounterNames[] = {"WalletEnergy", "WalletKeys", "WalletCoins"};

// Flights are children of UiRoot, so start and target must both be in its coordinates.
QPointF CentreInScene(const QQuickItem& item)
{
    return item.mapToItem(Stage::Instance().UiRoot(), item.boundingRect().center());
}

/// The symbol of the topmost wallet in sight, since a popup may show one of its own; null when none is in sight.
QQuickItem* TopCounter(RewardIcon icon)
{
    QList<QQuickItem*> layers = Stage::Instance().UiRoot()->childItems();
    // The stable sort keeps sibling order for equal z, and the reversal then puts the later
    // sibling, drawn on top, first. Layers A, B, C with z 0, 0, 5 are searched as C, B, A.
    std::ranges::stable_sort(layers, {}, &QQuickItem::z);
    std::ranges::reverse(layers);
    for (QQuickItem* layer : std::as_const(layers)) {
        auto* counter = FindByName<QQuickItem>(layer, CounterNames[static_cast<int>(icon)]);
        if (counter && counter->isVisible())
            return counter;
    }
    return nullptr;
}

QPointF CounterPosition(RewardIcon icon)
{
    if (const QQuickItem* counter = TopCounter(icon))
        return CentreInScene(*counter);
    // With no counter in sight the icon heads for the middle of the top edge.
    return {Stage::Instance().UiRoot()->width() / 2, 0};
}

} // namespace

void FlyingReward::Place(const QQuickItem& origin, RewardPayment* payment)
{
    Item()->setPosition(CentreInScene(origin));
    if (payment)
        payment->HandTo(SceneObject());
}

void FlyingReward::Init(int index)
{
    // Score is index 3 and has no entry in CounterNames, so it is turned away here.
    if (index < 0 || index >= std::ssize(CounterNames))
        return;
    const auto icon = static_cast<RewardIcon>(index);
    _energy->setVisible(icon == RewardIcon::Energy);
    _key->setVisible(icon == RewardIcon::Key);
    _coins->setVisible(icon == RewardIcon::Coins);
    currentPos = CounterPosition(icon);
}

void FlyingReward::PulseCounter(RewardIcon icon)
{
    // Score would index past the end of CounterNames.
    if (icon == RewardIcon::Score)
        return;
    const QQuickItem* symbol = TopCounter(icon);
    if (auto* panel = symbol ? symbol->parentItem()->findChild<UIUserPanel*>() : nullptr)
        panel->Pulse();
}

void FlyingReward::Fly(const Course& course, Callback<> complete)
{
    _fxEffect->setVisible(true);
    // The two axes ease differently, which bends the path into an arc.
    Animate(Item(), "x", currentPos.x(), course.MoveSeconds).Ease(QEasingCurve::OutSine);
    Animate(Item(), "y", currentPos.y(), course.MoveSeconds).Ease(QEasingCurve::InOutCubic).OnComplete([this] {
        for (QQuickItem* icon : {_energy, _key, _coins})
            icon->setVisible(false);
    });
    // `complete` runs after ShrinkDelay plus ShrinkSeconds, whether or not the move has ended: at
    // 1.75 seconds for UIFlyReward, and at 1 for UIFlyDaily, whose move takes 1.2.
    Animate(_body, "scale", course.FinalScale, course.ShrinkSeconds)
        .Delay(course.ShrinkDelay)
        .OnComplete([complete = std::move(complete)] { complete(); });
    // The fade begins when the move ends and fills the rest of LifeSeconds, so that must exceed
    // MoveSeconds.
    Animate(Item(), "opacity", 0.0, course.LifeSeconds - course.MoveSeconds)
        .Delay(course.MoveSeconds)
        .Ease(QEasingCurve::InQuad)
        .OnComplete([this] { Destroy(SceneObject()); });
}

void UIFlyReward::MoveToTarget(Callback<> complete)
{
    Fly({.MoveSeconds = 1, .ShrinkDelay = 0.75, .ShrinkSeconds = 1, .FinalScale = 0.5, .LifeSeconds = 1.75},
        std::move(complete));
}

void UIFlyDaily::MoveToTarget(Callback<> complete)
{
    PlayPopupSound(ListUIEffectType::FlyEffect);
    Fly({.MoveSeconds = 1.2, .ShrinkDelay = 0, .ShrinkSeconds = 1, .FinalScale = 0.25, .LifeSeconds = 3},
        std::move(complete));
}

#include "moc_FlyingReward.cpp"
