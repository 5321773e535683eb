#pragma once

#include "data/user/UserStorage.h"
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

/// What the reward bar and the daily strip share: slots that pop one after another and send their rewards flying.
class RewardStrip : public BehaviourHelper
{
    Q_OBJECT
    QML_ANONYMOUS
    /// Holds the slots, in the order of RewardIcon.
    Q_PROPERTY(QQuickItem* progressPanel MEMBER progressPanel)
    /// Without it the strip is only a preview, and pays nothing.
    Q_PROPERTY(bool isNeedFlyAnimation MEMBER isNeedFlyAnimation)

protected:
    struct Prize
    {
        UserStorage::UserBoostType Currency;
        int Count;
    };

    /// Between the showing of a strip and its first movement.
    static constexpr double LeadInSeconds = 0.25;
    /// The remote tables number their currencies from 1 to this.
    static constexpr int TableTypes = 3;

    /// Reads an entry of a remote table. Nothing for one that the wallet cannot be credited with.
    static std::optional<Prize> PrizeOf(int type, int count);

    /// The slot with this picture, or null when the template has none.
    RewardSlot* SlotOf(RewardIcon icon) const;
    /// Pops slot `index` after `delay` and lets its prize fly. The prize is owed from now on; a step without one
    /// flies and pays nothing.
    void SetRewardView(int index, std::optional<Prize> prize, double delay);
    /// Sends the prize of slot `index` to the wallet.
    void ShowEffect(int index);
    /// Pays the prize of slot `index`, unless it has been paid.
    void SetReward(int index);

    QQuickItem* progressPanel = nullptr;

private:
    Routine Pop(int index, double delay);

    bool isNeedFlyAnimation = false;
    /// What each slot still owes, in the order of RewardIcon.
    std::array<Ref<RewardPayment>, 4> _owed;
};
