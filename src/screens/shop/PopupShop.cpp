/*
 * Opens the shop page for a currency, fills it with offers from the remote configuration and
 * provides the message for short coins. Each offer gets the popup's Close as its success callback,
 * so a purchase ends the visit.
 */
#include "screens/shop/PopupShop.h"

#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "platform/engine/Templates.h"
#include "screens/shop/UIShopItem.h"
#include "services/config/RemoteConfig.h"
#include "services/localization/LocalizationManager.h"

void PopupShop::Open(UserStorage::UserBoostType type)
{
    ::UIManager::Instance().CreateNewUIElement<PopupShop>(UiElementType::PopupShop)->Init(type);
}

void PopupShop::ShowNoCoinsDialog(const Callback<>& onOk)
{
    const auto& texts = ::LocalizationManager::Instance();
    auto* dialog = ::UIManager::Instance().CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
    // The callback runs while the message is still open, and the message closes afterwards.
    const auto answer = [dialog, onOk] {
        onOk();
        dialog->ClosePopup();
    };
    dialog->Initilized(texts.GetString("_shop_no_coin_desc"), texts.GetString("_shop_no_coin_title"), {dialog, answer},
                       {});
}

void PopupShop::ShowNoCoinsDialog()
{
    ShowNoCoinsDialog({&::UIManager::Instance(), [] { Open(UserStorage::UserBoostType::Coins); }});
}

void PopupShop::Init(UserStorage::UserBoostType type)
{
    using enum UserStorage::UserBoostType;
    // Checked before anything is filled in, so a rejected type leaves the page untouched.
    if (type != Energy && type != Coins && type != Key)
        throw std::out_of_range("type");

    std::vector<ShopConfig> offers;
    // For coins the list stays empty, which brings up the notice below. Keys and energy share one
    // list, unfiltered by the type asked for.
    if (type != Coins)
        offers = ShopConfig::ListFrom(RemoteConfig->GetValueJson("_shop_other_config"));
    for (const ShopConfig& offer : offers)
        Templates::Instance().Instantiate<UIShopItem>(*shopItem, grid)->Initialize(offer, {this, &PopupShop::Close});

    shopNotAvailable->setVisible(offers.empty());
    _reason->SetText(LocalizationManager->GetString(type == Coins ? "shop_coins_are_earned" : "shop_no_offers"));
    _balance->SetText(QString::number(UserStorage::Instance().Coins()));
}

#include "moc_PopupShop.cpp"
