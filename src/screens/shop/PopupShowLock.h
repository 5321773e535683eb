#pragma once

#include "data/user/UserStorage.h"
#include "framework/popups/PopupBase.h"
#include "framework/widgets/ImageWaiter.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// Takes the price of a locked level or of a hint's energy, in keys or coins or as an ad. What is then opened or
/// refilled is up to its caller.
class PopupShowLock : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnShowVideo MEMBER btnShowVideo)
    Q_PROPERTY(Button* btnGetKey MEMBER btnGetKey)
    Q_PROPERTY(Button* btnGetCoin MEMBER btnGetCoin)
    Q_PROPERTY(Label* title MEMBER _title)
    Q_PROPERTY(Label* txtEnergyPrice MEMBER txtEnergyPrice)
    Q_PROPERTY(Label* txtKeyPrice MEMBER txtKeyPrice)
    Q_PROPERTY(Label* txtCoinPrice MEMBER txtCoinPrice)
    Q_PROPERTY(Label* descrUnlockLevel MEMBER descrUnlockLevel)
    Q_PROPERTY(Label* descrUnlockEnergy MEMBER descrUnlockEnergy)
    Q_PROPERTY(Label* balance MEMBER _balance)
    Q_PROPERTY(QQuickItem* iconMatch MEMBER IconMatch)
    Q_PROPERTY(QQuickItem* iconBoost MEMBER IconBoost)
    Q_PROPERTY(ImageWaiter* waiter MEMBER waiter)
    Q_PROPERTY(Sprite* textureBlur MEMBER textureBlur)

public:
    enum class TypePopup
    {
        Match,
        Booster
    };

    /// `callBackCoins` is told whether the keys or coins sufficed. `callBackAds` runs only when the ad was rewarded.
    void Init(Callback<bool> callBackCoins, Callback<bool> callBackAds, TypePopup type);

    bool CanClose() const override { return !_isWaiting; }
    /// The size of a booster, as the remote values give it. The popup only keeps it.
    int CountReward() const { return _countReward; }

protected:
    void InitUIHandlers() override;
    void FillUIElementsInfo() override;
    void OnApplicationPause(bool paused) override;

private:
    static constexpr int DefaultCountReward = 10;

    int Price(const QString& key) const;
    void Pay(UserStorage::UserBoostType currency, int price);
    void ShowVideo();
    Routine CloseAfterAd();
    void DeliverAdReward();
    /// While it waits the popup cannot be left, since the ad's reward would have nowhere to go.
    void BeginWaiting();

    Button* btnShowVideo = nullptr;
    Button* btnGetKey = nullptr;
    Button* btnGetCoin = nullptr;
    Label* _title = nullptr;
    Label* txtEnergyPrice = nullptr;
    Label* txtKeyPrice = nullptr;
    Label* txtCoinPrice = nullptr;
    Label* descrUnlockLevel = nullptr;
    Label* descrUnlockEnergy = nullptr;
    Label* _balance = nullptr;
    QQuickItem* IconMatch = nullptr;
    QQuickItem* IconBoost = nullptr;
    ImageWaiter* waiter = nullptr;
    Sprite* textureBlur = nullptr;

    TypePopup _typePopup = TypePopup::Match;
    int _countReward = DefaultCountReward;
    Callback<bool> _callBackCoins;
    Callback<bool> _callBackAds;
    bool _isWaiting = false;
    bool _isRewardDue = false;
};
