#pragma once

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

/// An icon that flies to its counter in the wallet. It belongs to the scene, so it outlives the popup that sent it.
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
    /// Sends a copy of the template from the middle of `origin`. It takes the payment along, if that is still open.
    static void Launch(const QString& templateName, const QQuickItem& origin, RewardIcon icon, RewardPayment* payment);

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

    virtual void MoveToTarget() = 0;
    /// Pays when the shrinking ends.
    void Fly(const Course& course);

private:
    void Init(RewardIcon icon);

    QQuickItem* _energy = nullptr;
    QQuickItem* _key = nullptr;
    QQuickItem* _coins = nullptr;
    QQuickItem* _fxEffect = nullptr;
    QQuickItem* _body = nullptr;
    QPointF currentPos;
    Ref<RewardPayment> _payment;
};

/// The flight from a slot of the reward bar or the daily strip.
class UIFlyReward : public FlyingReward
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TemplateName = "UIFlyReward";

protected:
    void MoveToTarget() override;
};

/// The flight from the reward popup.
class UIFlyDaily : public FlyingReward
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TemplateName = "UIFlyDaily";

protected:
    void MoveToTarget() override;
};
