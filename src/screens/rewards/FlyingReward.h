#pragma once

#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "screens/rewards/RewardPayment.h"

#include <QQuickItem>

/// The pictures of the rewards, in the order of the slots of a strip. A score has no counter to fly to.
enum class RewardIcon
{
    Energy,
    Key,
    Coins,
    Score
};

/// An icon that flies to its counter in the wallet. A scene holds one hidden template of each kind, and every flight is
/// a copy of it that belongs to the scene, so that it outlives the popup that sent it.
class FlyingReward : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* energy MEMBER _energy)
    Q_PROPERTY(QQuickItem* key MEMBER _key)
    Q_PROPERTY(QQuickItem* coins MEMBER _coins)
    Q_PROPERTY(QQuickItem* fxEffect MEMBER _fxEffect)
    /// What shrinks on the way.
    Q_PROPERTY(QQuickItem* body MEMBER _body)

public:
    /// Shows the icon of a slot (0 energy, 1 key, 2 coins) and aims at its counter. Other indexes do nothing.
    void Init(int index);
    /// Flies to the counter that Init chose, and runs `complete` when the icon has shrunk there.
    virtual void MoveToTarget(Callback<> complete) = 0;
    /// Lets the topmost counter of that currency in sight pulse, as an icon lands on it.
    static void PulseCounter(RewardIcon icon);

protected:
    /// The times are in seconds from the start.
    struct Course
    {
        double MoveSeconds;
        double ShrinkDelay;
        double ShrinkSeconds;
        double FinalScale;
        double LifeSeconds;
    };

    /// Makes a flight from the middle of `origin`. A payment that is still open goes along, so that it is paid when
    /// the flight is cut short; the flight's end does not settle it by itself.
    template <class Kind>
    static Kind* CopyOf(const QQuickItem& origin, RewardPayment* payment)
    {
        auto* flight = Templates::Instance().Instantiate<Kind>(QString(Kind::TemplateName), Stage::Instance().UiRoot());
        flight->Place(origin, payment);
        return flight;
    }

    /// Binds the first one of a kind as the template that the flights are copied from.
    template <class Kind>
    void BecomeInstance(Kind& self)
    {
        if (!TryResolve<Kind>())
            Container::Current().Provide(self);
    }

    void Fly(const Course& course, Callback<> complete);

private:
    void Place(const QQuickItem& origin, RewardPayment* payment);

    QQuickItem* _energy = nullptr;
    QQuickItem* _key = nullptr;
    QQuickItem* _coins = nullptr;
    QQuickItem* _fxEffect = nullptr;
    QQuickItem* _body = nullptr;
    QPointF currentPos;
};

/// The flight from a slot of the reward bar or the daily strip.
class UIFlyReward : public FlyingReward
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TemplateName = "UIFlyReward";

    /// The scene's template, or null when the scene has none.
    static UIFlyReward* Instance() { return TryResolve<UIFlyReward>(); }

    /// A flight from the middle of `origin`, carrying `payment` if it is still open.
    UIFlyReward* Copy(const QQuickItem& origin, RewardPayment* payment) const
    {
        return CopyOf<UIFlyReward>(origin, payment);
    }
    void MoveToTarget(Callback<> complete) override;

protected:
    void Awake() override { BecomeInstance(*this); }
};

/// The flight from the reward popup.
class UIFlyDaily : public FlyingReward
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TemplateName = "UIFlyDaily";

    /// The scene's template, or null when the scene has none.
    static UIFlyDaily* Instance() { return TryResolve<UIFlyDaily>(); }

    /// A flight from the middle of `origin`, carrying `payment` if it is still open.
    UIFlyDaily* Copy(const QQuickItem& origin, RewardPayment* payment) const
    {
        return CopyOf<UIFlyDaily>(origin, payment);
    }
    void MoveToTarget(Callback<> complete) override;

protected:
    void Awake() override { BecomeInstance(*this); }
};
