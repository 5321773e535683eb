/*
 * Runs a rewarded ad request from the connection check to its closing callback. InitRoutine holds
 * the SDK back until configuration and consent are there. A request then waits a limited time for
 * an ad and either shows it or grants the reward without one. Callbacks that come from SDK events
 * are passed on through Enqueue, the others run directly. The consent flag is shared by start-up,
 * loading and the readiness check.
 */
#include "services/ads/AdsManager.h"

#include "framework/base/DebugLogger.h"
#include "framework/device/InternetReachabilityController.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ports/IAdsSdk.h"
#include "platform/ports/IAnalytics.h"
#include "platform/storage/Configuration.h"
#include "services/config/RemoteConfig.h"
#include "services/server/ConnectionError.h"

namespace {

constexpr double FirstWaitSeconds = 7;
/// Once a reward has been had for nothing, an ad is given longer to come.
constexpr double LaterWaitSeconds = 15;
constexpr double PollSeconds = 0.2;

// Returns true when it has ended the request, in which case the caller must not run closeCallback
// again.
bool EndIfOffline(const Callback<>& closeCallback)
{
    if (InternetReachabilityController::IsAvalible())
        return false;
    closeCallback();
    ShowConnectionError();
    return true;
}

} // namespace

void AdsManager::SetConsentState(bool state)
{
    DebugLogger::Log(QString("[GDPR] AdsManager SetConsentState = ") + (state ? "True" : "False"));
    // InitRoutine is waiting for this flag, so consent given later still starts the SDK.
    Instance()._isConceptAccept = state;

    using enum IAnalytics::ConsentType;
    for (const IAnalytics::ConsentType type : {AdPersonalization, AnalyticsStorage, AdStorage, AdUserData})
        Resolve<IAnalytics>().SetConsent(type, state);
}

void AdsManager::Initialize()
{
    StartRoutine(InitRoutine());
}

Routine AdsManager::InitRoutine()
{
    co_await Until([this] { return RemoteConfig::IsComplete() && _isConceptAccept; });
    Resolve<IAdsSdk>().Start({.PausesApplication = true}, {this, [] { DebugLogger::Log("The ads SDK has started"); }});
    _isRewardEnabled = true;
    // From here on a missing consent counts as withdrawn, see IsConsentWithdrawn; before, it only
    // means that no consent has been given yet.
    _isInited = true;
}

void AdsManager::ShowRewardedIfExistsOrWaitIt(RewardedPlacement, Callback<> showCallback, Callback<> rewardCallback,
                                              Callback<> closeCallback)
{
    if (!EndIfOffline(closeCallback))
        StartRoutine(RequestRewarded(std::move(showCallback), std::move(rewardCallback), std::move(closeCallback)));
}

bool AdsManager::HasRewarded() const
{
    return !IsConsentWithdrawn() && Resolve<IAdsSdk>().CanShowRewarded();
}

Routine AdsManager::RequestRewarded(Callback<> showCallback, Callback<> rewardCallback, Callback<> closeCallback)
{
    const FrameLoop& loop = FrameLoop::Instance();
    // The deadline is a frame number: 7 seconds ahead at first, 15 once a request in this session
    // has timed out.
    const qint64 end =
        loop.Frame() + FrameLoop::FramesIn(_rewardByTimeoutThisSession ? LaterWaitSeconds : FirstWaitSeconds);
    // One load is requested for the whole wait. If it fails, that is only logged, and the loop
    // below runs on to the deadline.
    if (!HasRewarded())
        LoadRewarded();
    // With consent withdrawn HasRewarded stays false, so the request waits out its time and takes
    // the branch without an ad.
    while (!HasRewarded() && loop.Frame() < end)
        co_await Seconds(PollSeconds);

    // Asked again, because the loop ends both when an ad is ready and when time is up.
    if (HasRewarded()) {
        showCallback();
        // Offline by now, the request still ends with closeCallback: without it the caller would wait for ever.
        if (!EndIfOffline(closeCallback))
            ShowRewarded(rewardCallback, closeCallback);
    } else {
        _rewardByTimeoutThisSession = true;
        rewardCallback();
        closeCallback();
    }
}

void AdsManager::ShowRewarded(const Callback<>& rewardCallback, const Callback<>& closeCallback)
{
    // The lambdas copy the callbacks: the references point into the routine, which may be over
    // before the ad is closed.
    const auto onClosed = [this, closeCallback] {
        Enqueue(closeCallback);
        // The next ad is requested as soon as this one ends, so that a later request may find it
        // ready.
        LoadRewarded();
    };
    const auto onFailed = [onClosed](const QString& reason) {
        DebugLogger::LogError("The rewarded ad failed to open: " + reason);
        // An ad that does not open still ends the request: its caller would otherwise wait for ever.
        onClosed();
    };

    // Set before the ad opens. AnalyticsManager reads it when the application resumes, so that
    // returning from an ad is not taken for a new session.
    _hideApplicationByAds = true;
    Resolve<IAdsSdk>().ShowRewarded({.Earned = {this, [this, rewardCallback] { Enqueue(rewardCallback); }},
                                     .Closed = {this, onClosed},
                                     .Failed = {this, onFailed}});
}

void AdsManager::LoadRewarded()
{
    if (IsConsentWithdrawn())
        return;
    const auto& configuration = Resolve<Configuration>();
    const auto onFailed = [](const QString& reason) { DebugLogger::LogError("No rewarded ad was loaded: " + reason); };
    Resolve<IAdsSdk>().LoadRewarded({configuration.AdUnit, configuration.AdKeyword}, {this, onFailed});
}

void AdsManager::Enqueue(const Callback<>& callback)
{
    Invoke(0, callback);
}
