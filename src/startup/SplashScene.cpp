/*
 * Drives the start-up as one coroutine, AfterGdprAccepted, which begins when the GDPR controller
 * reports acceptance and ends either at the menu or at the pack fault. The signal handlers and the
 * consent callback only set flags and report, and the coroutine waits on those flags. One timer
 * serves the whole start: Bootstraper gets a copy of it, so its steps count from the same moment
 * as the scene's own.
 */
#include "startup/SplashScene.h"

#include "data/files/AppPath.h"
#include "framework/base/DebugLogger.h"
#include "framework/base/Signals.h"
#include "framework/navigation/NavigationService.h"
#include "framework/navigation/RiddlesNavigationArgs.h"
#include "framework/settings/AppSettings.h"
#include "platform/engine/Stage.h"
#include "platform/engine/UntilOrTimeout.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfig.h"
#include "services/config/ServicesInit.h"
#include "services/consent/PlatformConsent.h"
#include "services/localization/LocalizationManager.h"
#include "services/reminders/LocalNotificationManager.h"
#include "startup/Bootstraper.h"

namespace {

// A service that never reports ready would otherwise keep the player on the splash for ever.

/// Counted from the start, and a little longer than the remote configuration waits for its server.
constexpr double ServicesWaitSeconds = 6;
// Counted from the end of the bootstrapper, not from the start of the services' wait.
constexpr double AdsWaitSeconds = 2;

QString TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void SplashScene::Initialize()
{
    // The controller must exist before ShowGDPR, which subscribes to its events.
    _gdprController.emplace(*gdprView, BaseGdprPlatform::DefaultKey);
    FollowServices();
    ShowGDPR();
    waiter->Show();
}

void SplashScene::FollowServices()
{
    // Subscribing comes before the checks below, so no signal can fall between the two.
    SignalBus& bus = SignalBus::Instance();
    bus.Subscribe<ServicesInitializeSignal>(this, &SplashScene::OnServicesInitializeSignal);
    bus.Subscribe<RemoteConfigInitializeSignal>(this, &SplashScene::OnRemoteConfigInitializeSignal);

    // The services start before this scene, and a quick one has signalled already.
    if (ServicesInit::IsComplete())
        OnServicesInitializeSignal();
    if (::RemoteConfig::IsComplete())
        OnRemoteConfigInitializeSignal();
}

void SplashScene::OnServicesInitializeSignal()
{
    AnalyticsManager::Instance().StartInitApp();
    _areServicesReady = true;
    _startTime.ReportStep("init_firebase_config");
}

void SplashScene::OnRemoteConfigInitializeSignal()
{
    _isRemoteConfigReady = true;
    _startTime.ReportStep("init_remote_config");
}

void SplashScene::ShowGDPR()
{
    DebugLogger::Log("[GDPR] ShowGDPR IsIdfaNeed = " + TrueOrFalse(GdprController::IsIdfaNeed));
    // Both subscriptions are made before Initialize, so that an event raised during that call is
    // heard.
    _gdprController->OnGdprShouldShow.Subscribe(this, [this] { gdprView->SetActive(true); });
    _gdprController->OnGdprSuccessAccepted.Subscribe(this, [this] { StartRoutine(AfterGdprAccepted()); });
    DebugLogger::Log("[GDPR] GdprController.Initialize");
    _gdprController->Initialize();
}

Routine SplashScene::AfterGdprAccepted()
{
    // The deadline is fixed before the form opens, so the time spent reading it counts. A player
    // who answers after 4 seconds leaves the services 2 more; after 10 seconds the remainder is -4
    // and the limit has already passed.
    const double servicesDeadline = FrameLoop::Instance().Time() + ServicesWaitSeconds;
    co_await AskForConsent();
    // The outcome of the wait is not looked at: after a timeout the start goes on with whatever is
    // ready.
    co_await UntilOrTimeout(servicesDeadline - FrameLoop::Instance().Time(),
                            [this] { return _areServicesReady && _isRemoteConfigReady && AnalyticsManager::IsInit(); });

    // The player's answer, rather than a grant whatever the form returned: a refusal must hold for the ads and the
    // analytics.
    PlatformConsent::Instance().ApplyAnswer();
    DebugLogger::Log("The services have started");
    co_await NextFrame();

    // Run has no result, so its outcome is read from HasNoLevels. Returning on a fault leaves out
    // the finish report, the reminders and the navigation, and the splash stays on the screen.
    co_await Bootstraper::Instance().Run(_startTime);
    if (Bootstraper::HasNoLevels()) {
        ShowPackFault();
        co_return;
    }

    // After a refusal the ads SDK is never started.
    if (AdsManager::IsConceptAccept() && !PlatformConsent::Instance().CanRequestAds())
        co_await UntilOrTimeout(AdsWaitSeconds, [] { return AdsManager::IsInited(); });

    AnalyticsManager::Instance().SessionCountEvent(AppSettings::SessionId());
    _startTime.ReportStep("init_bootstraper");
    _startTime.ReportFinish();
    LocalNotificationManager::Instance().Init();
    NavigationService->Navigate(RiddlesNavigationArgs());
}

// Turns the consent service's callback into something the coroutine can wait for. The callback's
// state is only logged; the answer itself takes effect later, through ApplyAnswer.
Routine SplashScene::AskForConsent()
{
    const auto onComplete = [this](bool state) {
        DebugLogger::Log("[GDPR] PlatformConsent.Initialize state = " + TrueOrFalse(state));
        _hasConsentEnded = true;
    };
    PlatformConsent::Instance().Initialize({this, onComplete}, /*autoShow=*/true);
    co_await Until([this] { return _hasConsentEnded; });
}

void SplashScene::ShowPackFault()
{
    // Nothing more will load, so the waiter must not go on promising it.
    waiter->Hide();
    packFaultText->SetText(
        LocalizationManager->Format("pack_damaged_text", AppPath::ShownShippedFile(AppPath::LevelsFile())));
    btnQuit->Clicked.Subscribe(this, [] { Stage::Instance().Quit(); });
    packFault->setVisible(true);
}

#include "moc_SplashScene.cpp"
