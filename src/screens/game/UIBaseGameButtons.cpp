#include "data/files/FailedSaves.h"
#include "framework/device/SystemToolsWrapper.h"
#include "framework/navigation/NavigationService.h"
#include "framework/navigation/RiddlesNavigationArgs.h"
#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "framework/widgets/ImageWaiter.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/sound/AudioManager.h"
#include "screens/game/UIBaseGame.h"
#include "screens/shop/PopupShop.h"
#include "screens/shop/PopupShowLock.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/sharing/ShareManager.h"

namespace {
constexpr double TakeBackDelay = 1;
}

void UIBaseGame::InitUIHandlers()
{
    UIBase::InitUIHandlers();
    AddCommand(UIViewButton, {this, &UIBaseGame::ChangeViewGame});
    AddCommand(BtnReStep, {this, &UIBaseGame::OnBtnReStep});
    AddCommand(BtnBoost, {this, &UIBaseGame::OnBtnBoost});
    AddCommand(BtnSubMenu, {this, &UIBaseGame::OnBtnSubMenu});
    AddCommand(BtnShare, {this, &UIBaseGame::OnBtnShareGame});
    AddCommand(BtnSettings, {this, &UIBaseGame::OnBtnSettings});
    AddClickCommand(btnShopCoin, {this, &UIBaseGame::OpenShopCoin});
    AddClickCommand(btnShopEnergy, {this, &UIBaseGame::OpenShopEnergy});
}

void UIBaseGame::Back()
{
    const auto leave = [this] {
        StopAllRoutines();
        if (_match)
            _match->onEngineAnswer.Unsubscribe(this);
        NavigationService->Navigate(RiddlesNavigationArgs(true));
    };
    // The buttons say what they do, not the box's "OK" and "Cancel": here Cancel would be the one that leaves, and a
    // player who took it for staying would lose the game part-way, and its moves with it.
    auto* dialog = UIManager->CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
    dialog->Initilized(FailedSaves::Instance().Claim(Text("back_game_popup_desc_2")), Text("back_game_popup_title"),
                       Text("back_game_popup_stay"), Text("back_game_popup_leave"), {dialog, &PopupDialog::ClosePopup},
                       {this, leave}, false);
}

void UIBaseGame::OnBtnBoost()
{
    AnalyticsManager::Instance().OnClickBoosterUsed();
    // An ended match has no hint to give, and an undo that is waiting would overtake one: the button is greyed, and a
    // tap on it has the error sound alone, as no toast tells what to wait for.
    if (!_match || _match->IsGameOver() || _isTakingBack) {
        PlayPopupSound(ListUIEffectType::ErrorEffect);
        return;
    }
    // The match's own test of the turn, the one that it gives hints by: the record follows the board only once a
    // move has landed.
    if (!_match->IsPlayerToMove()) {
        RefuseHint("toast_wait_you_move");
    } else if (_match->IsHintActive()) {
        RefuseHint("toast_help_is_ready");
    } else if (isWaitBooster) {
        return;
    } else if (UserStorage::Instance().Energy() < HintPrice()) {
        OfferEnergy();
        PlayPopupSound(ListUIEffectType::ErrorEffect);
    } else {
        isWaitBooster = true;
        PlayPopupSound(ListUIEffectType::HintEffect);
        AudioManager::Instance()->PlayVibro(ActionType::Move);
        _match->GetHelpMove();
    }
}

void UIBaseGame::OnEngineAnswer(const QString& answer, bool isHelp)
{
    if (!isHelp || !std::exchange(isWaitBooster, false))
        return;
    // The energy pays for a hint that is shown. One that a move or an undo overtook, that was refused or that the
    // search could not find costs nothing, and so does one that leaving the match cut short, which never answers.
    if (answer.isEmpty())
        return;
    AnalyticsManager::Instance().UsedBooster();
    UserStorage::Instance().ModifyEnergy(-HintPrice(), false);
}

void UIBaseGame::RefuseHint(const QString& toastKey)
{
    SystemToolsWrapper::Toast(Text(toastKey), false);
    PlayPopupSound(ListUIEffectType::ErrorEffect);
}

void UIBaseGame::OfferEnergy()
{
    const auto refill = [price = HintPrice()](bool isPaid) {
        if (isPaid)
            UserStorage::Instance().ModifyEnergy(price, true);
    };
    const auto refillForCoins = [refill](bool isPaid) {
        refill(isPaid);
        if (!isPaid)
            PopupShop::ShowNoCoinsDialog();
    };
    UIManager->CreateNewUIElement<PopupShowLock>(UiElementType::PopupShowLock)
        ->Init({this, refillForCoins}, {this, refill}, PopupShowLock::TypePopup::Booster);
}

void UIBaseGame::OnBtnReStep()
{
    // The button is greyed whenever the press does not count, but it takes the tap, to answer it with the error sound.
    const bool counts = CanTakeBack() && !_isTakingBack;
    AnalyticsManager::Instance().OnClickBtnReStep(counts);
    if (counts)
        StartRoutine(TakeBackAfterDelay());
    else
        PlayPopupSound(ListUIEffectType::ErrorEffect);
}

Routine UIBaseGame::TakeBackAfterDelay()
{
    const Callback<> confirm{this, [] {
                                 PlayPopupSound(ListUIEffectType::UndoEffect);
                                 AudioManager::Instance()->PlayVibro(ActionType::Move);
                             }};
    _isTakingBack = true;
    ChangeState(true);
    // A scene may have no spinner, and it may go during the wait. The move is taken back all the same.
    if (ImageWaiter* waiter = _match->ImageWaiter())
        waiter->Show();
    co_await Seconds(TakeBackDelay);

    _isTakingBack = false;
    if (_match) {
        if (ImageWaiter* waiter = _match->ImageWaiter())
            waiter->Hide();
        _match->MoveBack(confirm);
    }
    ChangeState(true);
}

void UIBaseGame::ChangeViewGame()
{
    if (!_match)
        return;
    PlayPopupSound(ListUIEffectType::ButtonClick1);
    _match->SetCameraType();
    ShowViewName();
    AnalyticsManager::Instance().ChangeViewGameScene(_match->Is3DType());
}

void UIBaseGame::OnBtnSubMenu()
{
    AnalyticsManager::Instance().OnClickSubMenu();
    PlayPopupSound(ListUIEffectType::ButtonClick1);
    UIManager->CreateNewUIElement(UiElementType::InfoMath);
}

void UIBaseGame::OnBtnShareGame()
{
    AnalyticsManager::Instance().OnClickShareGame();
    PlayPopupSound(ListUIEffectType::ButtonClick1);
    ShareManager::Instance()->ShareImageBoard();
}

void UIBaseGame::OnBtnSettings()
{
    PlayPopupSound(ListUIEffectType::ButtonClick1);
    UIManager->CreateNewUIElement(UiElementType::Settings);
}

void UIBaseGame::OpenShop(UserStorage::UserBoostType page)
{
    AnalyticsManager::Instance().ShopButtonGameScene(page);
    PopupShop::Open(page);
}
