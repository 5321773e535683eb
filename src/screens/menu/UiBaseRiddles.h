#pragma once

#include "data/user/UserStorage.h"
#include "framework/navigation/UIBase.h"
#include "screens/calendar/UIDailyBtn.h"
#include "screens/offer/UIDailyOfferBtn.h"

/// The menu's root screen: the ways to the shop and the players' group, the offer on entering, and quitting.
class UiBaseRiddles : public UIBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnGroup MEMBER BtnGroup)
    Q_PROPERTY(Button* btnShopCoin MEMBER btnShopCoin)
    Q_PROPERTY(Button* btnShopEnergy MEMBER btnShopEnergy)
    Q_PROPERTY(Button* btnShopKey MEMBER btnShopKey)
    Q_PROPERTY(UIDailyBtn* dailyBtn MEMBER _dailyBtn)
    Q_PROPERTY(UIDailyOfferBtn* dailyOfferBtn MEMBER _dailyOfferBtn)
    /// The panel above the tab bar. It takes a number `raised`, by which it stands higher.
    Q_PROPERTY(QQuickItem* adsPanel MEMBER _adsPanel)

public:
    /// Asks whether to quit.
    void Back() override;
    void BackNativeButton() { Back(); }

protected:
    void FillUIElementsInfo() override;

private:
    void RaiseLowerPanel();
    void OfferOnEntry();
    void OpenShopCoin() { OpenShop(UserStorage::UserBoostType::Coins); }
    void OpenShopEnergy() { OpenShop(UserStorage::UserBoostType::Energy); }
    void OpenShopKey() { OpenShop(UserStorage::UserBoostType::Key); }
    void OpenShop(UserStorage::UserBoostType page);
    void OnBtnGroup();

    Button* BtnGroup = nullptr;
    Button* btnShopCoin = nullptr;
    Button* btnShopEnergy = nullptr;
    Button* btnShopKey = nullptr;
    UIDailyBtn* _dailyBtn = nullptr;
    UIDailyOfferBtn* _dailyOfferBtn = nullptr;
    QQuickItem* _adsPanel = nullptr;
    /// Where the lower panel stands once it is raised.
    QPointF _adsLocalPosition;
};
