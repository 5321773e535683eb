/*
 * Keeps the menu's account block in step with the game service: events bring in the score and the
 * signed-in state, and a tap goes out as a sign-in or as the leaderboard. Start subscribes, then
 * runs the same handlers once by hand, so the block is filled before the first event. The
 * SignInWait component holds a sign-in under way, and its pending state decides whether a tap
 * counts. The picture has no event here, so a routine polls for it.
 */
#include "screens/account/UserAccount.h"

#include "data/progress/LevelsStorage.h"
#include "framework/device/InternetReachabilityController.h"
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "services/games/GameServiceManager.h"
#include "services/server/ConnectionError.h"

namespace {
constexpr double AvatarPollSeconds = 1;
}

void UserAccount::Start()
{
    _signIn = AddComponent<SignInWait>(SceneObject());
    userAutorization->Clicked.Subscribe(this, &UserAccount::OnClickAccount);
    GameServiceManager::Instance().CompleteAutorization.Subscribe(this, &UserAccount::OnAuthorization);
    LevelsStorage::Instance().UpdateLevelComplete.Subscribe(this, &UserAccount::ShowScore);
    // A first tap while offline starts the spinner and no sign-in. It stops with the dialog: left turning, it would
    // tell of a sign-in that nothing is waiting for.
    UIManager->PopupClosed.Subscribe(this, [this] { _waiter->SetShown(_signIn->IsPending()); });

    ShowScore();
    OnAuthorization();
}

void UserAccount::OnClickAccount()
{
    // A tap during a pending sign-in is dropped, so no second one is begun over it.
    if (_signIn->IsPending())
        return;
    // Until this setting is on, a tap only signs in; afterwards it leads to the leaderboard.
    const bool isFirstTime = !AppSettings::IsGameServiceAuth();
    if (!isFirstTime)
        PlayPopupSound(ListUIEffectType::ButtonClick2);

    if (!InternetReachabilityController::IsAvalible()) {
        if (isFirstTime) {
            _waiter->Show();
            SignInWait::RecordWish();
        }
        ShowConnectionError();
    } else if (isFirstTime) {
        _signIn->Begin(_waiter, SignInWait::Then::Nothing);
    } else {
        OnClickLeaderboard();
    }
}

void UserAccount::OnClickLeaderboard()
{
    if (GameServiceManager& service = GameServiceManager::Instance(); service.IsLogin())
        service.ShowLeaderboardUI();
    else
        SignInGameService(_waiter);
}

void UserAccount::SignInGameService(ImageWaiter* waiter)
{
    // Nothing would end a wait begun here, and the button would take no tap again.
    if (GameServiceManager::Instance().IsLogin())
        return;
    _signIn->Begin(waiter, SignInWait::Then::ShowLeaderboard);
}

void UserAccount::OnAuthorization()
{
    // Asked anew, since Start also calls this when nobody may be signed in.
    _isSignedIn = GameServiceManager::Instance().IsLogin();
    Q_EMIT signedInChanged();
    StartRoutine(GetAvatar());
}

void UserAccount::ShowScore()
{
    userScore->SetText(QString::number(LevelsStorage::Instance().Score()));
}

Routine UserAccount::GetAvatar()
{
    GameServiceManager& service = GameServiceManager::Instance();
    while (service.GetUserIcon().isEmpty()) {
        co_await Seconds(AvatarPollSeconds);
        // Routines started by later authorizations share this counter, and nothing refills it.
        // From 10, the eleventh wait takes it to -1 and ends the loop; a later routine then gets
        // one wait and one last look.
        if (--_attempts < 0)
            break;
    }
    // Read again because the loop also ends without a picture; the sprite and the spinner are then
    // left as they were.
    if (const QUrl icon = service.GetUserIcon(); !icon.isEmpty()) {
        userTexture->SetSource(icon);
        _waiter->Hide();
    }
}

#include "moc_UserAccount.cpp"
