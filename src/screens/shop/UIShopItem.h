#pragma once

#include "framework/base/BehaviourHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "screens/shop/ShopConfig.h"

#include <QQmlListProperty>

/// An extra reward of an offer.
class UIShopSubItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sprite* rewardSprite MEMBER rewardSprite)
    Q_PROPERTY(Label* rewardText MEMBER rewardText)

public:
    void Init(const ShopSubConfig& config);

private:
    Sprite* rewardSprite = nullptr;
    Label* rewardText = nullptr;
};

/// One offer of the shop, with its buy button.
class UIShopItem : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sprite* spriteRewars MEMBER spriteRewars)
    Q_PROPERTY(Label* textReward MEMBER textReward)
    Q_PROPERTY(Button* buyBtn MEMBER buyBtn)
    Q_PROPERTY(Label* textPriceCoin MEMBER textPriceCoin)
    Q_PROPERTY(QQuickItem* rewadTransform MEMBER rewadTransform)
    Q_PROPERTY(QQuickItem* bestOffer MEMBER bestOffer)
    Q_PROPERTY(QQmlListProperty<UIShopSubItem> subRewardItems READ SubRewardItems)

public:
    /// `onSuccess` runs when the coins have been taken, before the goods are shown.
    void Initialize(const ShopConfig& config, Callback<> onSuccess);

private:
    QQmlListProperty<UIShopSubItem> SubRewardItems() { return {this, &subRewardItems}; }
    void OnBuyClick();

    Sprite* spriteRewars = nullptr;
    Label* textReward = nullptr;
    Button* buyBtn = nullptr;
    Label* textPriceCoin = nullptr;
    QQuickItem* rewadTransform = nullptr;
    QQuickItem* bestOffer = nullptr;
    QList<UIShopSubItem*> subRewardItems;
    ShopConfig _config;
    /// The offer as the analytics know it: by its price.
    int _typeProduct = 0;
    Callback<> _onSuccess;
};
