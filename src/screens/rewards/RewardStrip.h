#pragma once

#include "framework/base/BehaviourHelper.h"
#include "framework/particles/UIParticleSystem.h"
#include "platform/ui/Label.h"
#include "screens/rewards/FlyingReward.h"

/// One step of a strip as components see it; RewardSlot.qml draws it.
class RewardSlot : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RewardSlotBase)
    Q_PROPERTY(QQuickItem* backReward MEMBER backReward)
    Q_PROPERTY(QQuickItem* iconReward MEMBER iconReward)
    Q_PROPERTY(Label* countReward MEMBER countReward)
    Q_PROPERTY(UIParticleSystem* particleSystem MEMBER _particleSystem)
    Q_PROPERTY(bool reached MEMBER _isReached NOTIFY lookChanged)
    Q_PROPERTY(bool colored MEMBER _isColored NOTIFY lookChanged)

public:
    using QQuickItem::QQuickItem;

    void SetCount(qint64 count) { countReward->SetText('+' + QString::number(count)); }
    /// Lights the background and plays the particles.
    void Reach();
    /// Turns the icon from a grey glyph into its picture.
    void Color();

    QQuickItem* backReward = nullptr;
    QQuickItem* iconReward = nullptr;
    Label* countReward = nullptr;

Q_SIGNALS:
    void lookChanged();

private:
    UIParticleSystem* _particleSystem = nullptr;
    bool _isReached = false;
    bool _isColored = false;
};

/// What the reward bar and the daily strip share: slots that pop one after another and send their rewards flying. The
/// flights show what the win has already paid into the wallet.
class RewardStrip : public BehaviourHelper
{
    Q_OBJECT
    QML_ANONYMOUS
    /// Holds the slots, in the order of RewardIcon.
    Q_PROPERTY(QQuickItem* progressPanel MEMBER progressPanel)
    /// Without it the strip is only a preview, and nothing flies.
    Q_PROPERTY(bool isNeedFlyAnimation MEMBER isNeedFlyAnimation)

protected:
    /// Between the showing of a strip and its first movement.
    static constexpr double LeadInSeconds = 0.25;

    /// The slot with this picture, or null when the template has none.
    RewardSlot* SlotOf(RewardIcon icon) const;
    /// Pops slot `index` after `delay` and lets its icon fly.
    void SetRewardView(int index, double delay);
    /// Sends the icon of slot `index` to its counter in the wallet.
    void ShowEffect(int index);
    /// The end of a slot's flight.
    void SetReward(int index);

    QQuickItem* progressPanel = nullptr;

private:
    Routine Pop(int index, double delay);

    bool isNeedFlyAnimation = false;
};
