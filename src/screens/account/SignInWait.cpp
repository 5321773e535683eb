#include "screens/account/SignInWait.h"

#include "data/progress/LevelsStorage.h"
#include "framework/device/SystemToolsWrapper.h"
#include "framework/settings/AppSettings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/games/GameServiceManager.h"
#include "services/localization/LocalizationManager.h"

namespace {
constexpr double LimitSeconds = 10;
}

void SignInWait::RecordWish()
{
    AppSettings::SetIsGameServiceAuth(true);
    AnalyticsManager::Instance().Login();
}

void SignInWait::Begin(ImageWaiter* waiter, Then then)
{
    _waiter = waiter;
    _then = then;
    _awaitsAnswer = true;
    _waiter->Show();
    _limit = StartRoutine(Delay(LimitSeconds, _waiter));
    RecordWish();

    // The event tells of a success, whoever asked for it. Only the handler hears of a failure, and the first sign-in
    // has none: it waits out its limit.
    GameServiceManager& service = GameServiceManager::Instance();
    service.CompleteAutorization.Unsubscribe(this);
    service.CompleteAutorization.Subscribe(this, &SignInWait::End);
    if (then == Then::Nothing)
        service.Initialized();
    else
        service.Initialized({this, [this] { End(); }});
}

Routine SignInWait::Delay(double seconds, Ref<ImageWaiter> waiter)
{
    co_await Seconds(seconds);
    if (waiter)
        waiter->Hide();
}

void SignInWait::End()
{
    if (!std::exchange(_awaitsAnswer, false))
        return;
    _limit.Stop();
    _waiter->Hide();

    GameServiceManager& service = GameServiceManager::Instance();
    if (!service.IsLogin()) {
        SystemToolsWrapper::Toast(LocalizationManager::Instance().GetString("history_upps_title"), /*isLong=*/true);
    } else if (_then == Then::ShowLeaderboard) {
        AnalyticsManager::Instance().StartStatistics();
        // The store posts its score once the cloud copies are in, which is later: a leaderboard opened now would
        // not have it yet.
        const auto show = [&service](const QString&) { service.ShowLeaderboardUI(); };
        service.PostUserScore(LevelsStorage::Instance().Score(), {&service, show}, {&service, show});
    }
}
