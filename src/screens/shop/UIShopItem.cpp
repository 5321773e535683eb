#include "screens/shop/UIShopItem.h"

#include "framework/popups/UIManager.h"
#include "screens/shop/PopupShop.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

/// How far the reward moves down into the room of the extra rewards when there are none.
constexpr double DropWithoutExtras = 20;

void ReopenShop()
{
    if (!UIManager::Instance().GetUiElement<PopupShop>())
        PopupShop::Open(UserStorage::UserBoostType::Key);
}

} // namespace

void UIShopSubItem::Init(const Goods& goods)
{
    SetActive(true);
    rewardSprite->SetSource(goods.Picture());
    rewardText->SetText('+' + QString::number(goods.Count));
}

void UIShopItem::Initialize(const ShopConfig& config, Callback<> onSuccess)
{
    _config = config;
    _onSuccess = std::move(onSuccess);
    _typeProduct = config.priceCount;

    spriteRewars->SetSource(config.reward.Picture());
    textReward->SetText(QString::number(config.reward.Count));
    textPriceCoin->SetText(QString::number(config.priceCount));
    bestOffer->setVisible(config.bestOffer);
    for (qsizetype slot = 0; slot < std::min<qsizetype>(subRewardItems.size(), std::ssize(config.shopSubConfig));
         ++slot)
        subRewardItems[slot]->Init(config.shopSubConfig[slot]);
    if (config.shopSubConfig.empty())
        rewadTransform->setY(rewadTransform->y() + DropWithoutExtras);

    buyBtn->Clicked.Subscribe(this, &UIShopItem::OnBuyClick);
}

void UIShopItem::OnBuyClick()
{
    const int price = _config.priceCount;
    UserStorage& wallet = UserStorage::Instance();
    AnalyticsManager::Instance().TryExchangeShopCoins(_typeProduct);
    AnalyticsManager::Instance().ExchangeShopCoins(_typeProduct, wallet.Coins() >= price);
    if (!wallet.ModifyBoostType(UserStorage::UserBoostType::Coins, -price)) {
        PopupShop::ShowNoCoinsDialog({UIManager, ReopenShop});
        return;
    }

    _onSuccess();
    _config.reward.Present([offer = _config] {
        offer.reward.Credit();
        for (const Goods& extra : offer.shopSubConfig)
            extra.Credit();
    });
}

#include "moc_UIShopItem.cpp"
