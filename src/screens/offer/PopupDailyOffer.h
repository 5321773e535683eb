#pragma once

#include "framework/popups/PopupBase.h"
#include "framework/widgets/ImageWaiter.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "screens/offer/DailyOfferManager.h"

#include <QQmlComponent>

enum class DailyOfferRewardType
{
    Active,
    Complete,
    Lock
};

/// One gift of the cycle.
class DailyOfferReward : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* button MEMBER _button)
    Q_PROPERTY(Label* dayLabel MEMBER _dayLabel)
    Q_PROPERTY(Sprite* rewardSprite MEMBER _rewardSprite)
    Q_PROPERTY(Label* rewardCount MEMBER _rewardCount)
    Q_PROPERTY(QQuickItem* activeView MEMBER _activeView)
    Q_PROPERTY(QQuickItem* completeView MEMBER _completeView)
    Q_PROPERTY(QQuickItem* lockView MEMBER _lockView)
    Q_PROPERTY(ImageWaiter* imageWaiter MEMBER _imageWaiter)

public:
    /// `onWait` runs when the ad is asked for, and `onClick` when the wait for it is over.
    void Initialized(int day, DailyOfferRewardType type, Callback<> onClick, Callback<> onWait);

private:
    /// A claim outlives its slot, which closes with the popup as soon as the ad shows.
    struct Claim
    {
        Ref<DailyOfferReward> Slot;
        DailyOfferManager::DailyConfig Gift;
        bool isNeedReward = false;
    };

    void OnClickBtn();
    void StartClaim();
    static void ShowReward(Claim& claim);
    static void GetReward(Claim& claim);
    /// Pays the gift when the ad was seen out.
    static void CloseReward(Claim& claim);
    /// The ad has answered, so the popup may close.
    static void EndWait(const Claim& claim);

    Button* _button = nullptr;
    Label* _dayLabel = nullptr;
    Sprite* _rewardSprite = nullptr;
    Label* _rewardCount = nullptr;
    QQuickItem* _activeView = nullptr;
    QQuickItem* _completeView = nullptr;
    QQuickItem* _lockView = nullptr;
    ImageWaiter* _imageWaiter = nullptr;
    /// The gift that a claim from this slot pays, as it was when the slot was filled.
    std::optional<DailyOfferManager::DailyConfig> _activeDailyReward;
    DailyOfferRewardType TypeReward = DailyOfferRewardType::Lock;
    Callback<> _onClick;
    Callback<> _onWait;
    bool isProcessing = false;
};

/// Shows the cycle of daily gifts, and lets the player take today's.
class PopupDailyOffer : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* slot MEMBER _slot)
    Q_PROPERTY(QQuickItem* grid MEMBER _grid)
    Q_PROPERTY(Label* description MEMBER _description)

public:
    void Close() override;
    bool CanClose() const override { return !_isWait; }

protected:
    void FillUIElementsInfo() override;
    void Update() override;

private:
    void WaitAction();
    void CloseAfterReward();

    QQmlComponent* _slot = nullptr;
    QQuickItem* _grid = nullptr;
    Label* _description = nullptr;
    std::vector<QObject*> _dailyOfferRewards;
    bool _hasGift = false;
    bool _isWait = false;
};
