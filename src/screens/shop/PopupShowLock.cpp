/*
 * Lets the player pay for a locked level with keys, for energy with coins, or for either by
 * watching an ad. Init stores the callbacks and the kind of popup, on which the visible controls,
 * texts and balance depend. Paying reports to the first callback and closes. The ad path only
 * marks a reward as due, and DeliverAdReward hands it over once, either after the ad or when the
 * app is paused.
 */
#include "screens/shop/PopupShowLock.h"

#include "gameplay/themes/ThemesManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfig.h"
#include "services/localization/LocalizationManager.h"

namespace {

constexpr auto KeyPrice = "_price_key_unlock";
constexpr auto CoinPrice = "_price_coin_unlock";
constexpr auto EnergyPrice = "_price_energy_unlock";
// In seconds.
constexpr double RewardDelay = 1;

} // namespace

void PopupShowLock::Init(Callback<bool> callBackCoins, Callback<bool> callBackAds, TypePopup type)
{
    _callBackCoins = std::move(callBackCoins);
    _callBackAds = std::move(callBackAds);
    _typePopup = type;
    _countReward = RemoteConfig->GetValueInt("_helper_boost_10");

    const bool isMatch = type == TypePopup::Match;
    for (QQuickItem* item : std::initializer_list<QQuickItem*>{IconMatch, btnGetKey, descrUnlockLevel})
        item->setVisible(isMatch);
    for (QQuickItem* item : std::initializer_list<QQuickItem*>{IconBoost, btnGetCoin, descrUnlockEnergy})
        item->setVisible(!isMatch);
    // Without a theme for the current board the background keeps its present source.
    if (const auto* theme = ThemesManager->GetBoardTheme(ThemesManager->ThemesBoardId()))
        textureBlur->SetSource(theme->TextureBlur);
}

void PopupShowLock::InitUIHandlers()
{
    PopupBase::InitUIHandlers();
    // Prices are looked up on each click, so a changed remote value applies at once.
    AddCommand(btnGetKey, {this, [this] { Pay(UserStorage::UserBoostType::Key, Price(KeyPrice)); }});
    AddCommand(btnGetCoin, {this, [this] { Pay(UserStorage::UserBoostType::Coins, Price(CoinPrice)); }});
    AddCommand(btnShowVideo, {this, &PopupShowLock::ShowVideo});
}

// Reads the popup's kind, so the texts and the balance fit only if Init has set it before.
void PopupShowLock::FillUIElementsInfo()
{
    const UserStorage& wallet = UserStorage::Instance();
    const bool isMatch = _typePopup == TypePopup::Match;

    _title->SetText(LocalizationManager->GetString(isMatch ? "unlock_title_level" : "unlock_title_energy"));
    _balance->SetText(QString::number(isMatch ? wallet.KeyCount() : wallet.Coins()));
    btnShowVideo->setVisible(RemoteConfig->GetValueBool("_enable_ads"));
    txtKeyPrice->SetText(LocalizationManager->Format("unlock_for_keys", Price(KeyPrice)));
    txtCoinPrice->SetText(LocalizationManager->Format("unlock_for_coins", Price(CoinPrice)));
    txtEnergyPrice->SetText('+' + QString::number(Price(EnergyPrice)));
    descrUnlockLevel->SetText(LocalizationManager->GetString("_popup_unlock_desc_level"));
    descrUnlockEnergy->SetText(
        LocalizationManager->Format("_popup_unlock_desc_energy", std::abs(wallet.Energy() - Price(EnergyPrice))));
}

void PopupShowLock::OnApplicationPause(bool paused)
{
    // The game may never come back from this pause, and the energy has been earned.
    if (paused && _typePopup == TypePopup::Booster)
        DeliverAdReward();
}

// A negative remote value counts as 0. Otherwise Pay, which subtracts the price, would add to the
// wallet.
int PopupShowLock::Price(const QString& key) const
{
    return std::max(RemoteConfig->GetValueInt(key), 0);
}

void PopupShowLock::Pay(UserStorage::UserBoostType currency, int price)
{
    // What is bought is handed over, and saved, before the price is taken: a kill between the two saves may give it
    // away, but never takes the price for nothing.
    UserStorage& wallet = UserStorage::Instance();
    // With 3 keys and a price of 2 the callback gets true and 1 key is left. With 1 key it gets
    // false and nothing is taken. The popup closes either way.
    const bool canPay = wallet.GetBoostCount(currency) >= price;
    _callBackCoins(canPay);
    if (canPay)
        wallet.ModifyBoostType(currency, -price);
    Close();
}

void PopupShowLock::ShowVideo()
{
    AnalyticsManager::Instance().UnlockByVideo();
    // Comes before the ad request, so no payment or second ad can be started from the buttons
    // meanwhile.
    BeginWaiting();
    waiter->Show();
    // The reward callback only sets a flag; the last callback starts the routine that acts on it.
    AdsManager::Instance().ShowRewardedIfExistsOrWaitIt(RewardedPlacement::Open_level, {waiter, &ImageWaiter::Hide},
                                                        {this, [this] { _isRewardDue = true; }},
                                                        {this, [this] { StartRoutine(CloseAfterAd()); }});
}

Routine PopupShowLock::CloseAfterAd()
{
    // No reward was earned, so the popup closes without calling the ad callback.
    if (!_isRewardDue) {
        Close();
        co_return;
    }
    waiter->Show();
    // A pause during this wait can deliver a booster's reward first; the call below then finds
    // nothing due.
    co_await Seconds(RewardDelay);
    DeliverAdReward();
}

void PopupShowLock::DeliverAdReward()
{
    // The flag is cleared before the callback runs, so a pause followed by the resumed routine
    // pays once, not twice.
    if (!std::exchange(_isRewardDue, false))
        return;
    _callBackAds(true);
    // A level's popup stays until the level has opened.
    if (_typePopup == TypePopup::Booster)
        Close();
    else
        _isWaiting = false;
}

void PopupShowLock::BeginWaiting()
{
    _isWaiting = true;
    for (Button* button : {BtnClose, btnGetKey, btnGetCoin, btnShowVideo})
        button->setEnabled(false);
}

#include "moc_PopupShowLock.cpp"
