#include "screens/shop/UIShopItem.h"

#include "framework/popups/UIManager.h"
#include "platform/storage/SaveJournal.h"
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

void UIShopSubItem::Init(const ShopSubConfig& config)
{
    SetActive(true);
    rewardSprite->SetSource(config.Reward().Picture());
    rewardText->SetText('+' + QString::number(config.rewardCount));
}

void UIShopItem::Initialize(const ShopConfig& config, Callback<> onSuccess)
{
    _config = config;
    _onSuccess = std::move(onSuccess);
    _typeProduct = config.priceCount;

    spriteRewars->SetSource(config.Reward().Picture());
    textReward->SetText(QString::number(config.rewardCount));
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
    {
        // The goods are paid with the price, not when their icon lands: a kill during the flight took the coins and
        // never delivered what they bought.
        const SaveJournal::Together together;
        if (!wallet.ModifyBoostType(UserStorage::UserBoostType::Coins, -price)) {
            PopupShop::ShowNoCoinsDialog({UIManager, ReopenShop});
            return;
        }
        _config.Reward().Credit();
        for (const ShopSubConfig& extra : _config.shopSubConfig)
            extra.Reward().Credit();
    }

    _onSuccess();
    _config.Reward().Present();
}

#include "moc_UIShopItem.cpp"
