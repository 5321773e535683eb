/*
 * Wires the menu screen's buttons to their handlers, raises the lower panel and decides what to
 * offer the player on entering. FillUIElementsInfo runs these steps in order and ends with
 * OfferOnEntry, which either puts up the backup popup or hands over to the daily offer's button.
 * The shop buttons share OpenShop, which reports the page before it opens the shop.
 */
#include "screens/menu/UiBaseRiddles.h"

#include "data/files/FailedSaves.h"
#include "data/progress/LevelsStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/device/InternetReachabilityController.h"
#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "platform/engine/Stage.h"
#include "platform/ports/IDevice.h"
#include "platform/storage/Configuration.h"
#include "screens/menu/UIMenuButtons.h"
#include "screens/shop/PopupShop.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfig.h"
#include "services/games/GameServiceManager.h"
#include "services/localization/LocalizationManager.h"

void UiBaseRiddles::Back()
{
    // The buttons say what they do, not the box's "OK" and "Cancel", of which Cancel would be the one that quits.
    auto* dialog = UIManager->CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
    dialog->Initilized(FailedSaves::Instance().Claim(LocalizationManager->GetString("back_riddles_popup_desc")),
                       LocalizationManager->GetString("back_riddles_popup_title"),
                       LocalizationManager->GetString("menu_stay"), LocalizationManager->GetString("menu_quit"),
                       {dialog, &PopupDialog::ClosePopup}, {&Stage::Instance(), &Stage::Quit}, false);
}

void UiBaseRiddles::FillUIElementsInfo()
{
    AddClickCommand(BtnGroup, {this, &UiBaseRiddles::OnBtnGroup});
    AddClickCommand(btnShopCoin, {this, &UiBaseRiddles::OpenShopCoin});
    AddClickCommand(btnShopEnergy, {this, &UiBaseRiddles::OpenShopEnergy});
    AddClickCommand(btnShopKey, {this, &UiBaseRiddles::OpenShopKey});
    // The button only signals the wish. The menu's tabs are resolved when the signal comes, not
    // while this screen is being set up.
    _dailyBtn->CalendarWanted.Subscribe(
        this, [] { Resolve<UIMenuButtons>().OpenMenu(MenuPage::Daily, SubMenuPage::UnDefined); });
    // OnBtnGroup opens this address, so without one the button has nowhere to lead and stays
    // hidden.
    BtnGroup->setVisible(!Resolve<Configuration>().PlayersGroup.isEmpty());
    UIManager->PopupOpened.Subscribe(this, &UiBaseRiddles::DisableInput);
    UIManager->PopupClosed.Subscribe(this, &UiBaseRiddles::EnableInput);

    LevelsStorage::Instance().CountLevelCompleteUpdate();
    RaiseLowerPanel();
    AnalyticsManager::Instance().StartMenu();
    UIBase::FillUIElementsInfo();
    OfferOnEntry();
}

void UiBaseRiddles::RaiseLowerPanel()
{
    constexpr double PanelRaise = 40;
    if (!_adsPanel)
        return;
    // Through the template's own binding, so that the panel still follows the tab bar when the window changes.
    _adsPanel->setProperty("raised", PanelRaise);
    // Read after the raise, so that the stored place is the raised one.
    _adsLocalPosition = _adsPanel->position();
}

void UiBaseRiddles::OfferOnEntry()
{
    const bool enableCloud = RemoteConfig->GetValueBool("_enable_cloud");
    DebugLogger::Log(QString("enableCloud = ") + (enableCloud ? "True" : "False"));
    // At start-up the sign-in of a player who has asked for it may still be on its way.
    const bool hasBackup = GameServiceManager::Instance().IsLogin() || AppSettings::IsGameServiceAuth();
    // Every condition must hold, and the count must exceed the threshold: with a threshold of 5,
    // five open levels are too few and six are enough. If one fails, the daily offer gets its
    // turn, so a single entry never starts both.
    if (enableCloud && !hasBackup && InternetReachabilityController::IsAvalible() &&
        LevelsStorage::Instance().GetCountOpenLevels() > RemoteConfig->GetValueInt("popup_show_backup") &&
        !AppSettings::IsShowPopupBackup()) {
        UIManager->CreateNewUIElement(UiElementType::PopupShowBackup);
        // Marked as soon as the popup is created, whatever the player then answers, so the next
        // entry goes on to the daily offer.
        AppSettings::SetIsShowPopupBackup(true);
    } else {
        _dailyOfferBtn->ShowDailyOffer();
    }
}

void UiBaseRiddles::OpenShop(UserStorage::UserBoostType page)
{
    AnalyticsManager::Instance().ShopButtonRiddleScene(page);
    PopupShop::Open(page);
}

void UiBaseRiddles::OnBtnGroup()
{
    Resolve<IDevice>().OpenUrl(Resolve<Configuration>().PlayersGroup);
    AnalyticsManager::Instance().GroupButtonRiddleScene();
}

#include "moc_UiBaseRiddles.cpp"
