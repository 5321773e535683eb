/*
 * Decides whether a solved level is a moment to ask for a rating, and runs the review flow. The
 * list of levels comes from the remote config, read at once if that is complete or else on its
 * signal. Until the list is there, only debug calls get through.
 */
#include "services/review/RateUsManger.h"

#include "framework/base/DebugLogger.h"
#include "framework/base/Signals.h"
#include "platform/ports/IReviewService.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfig.h"

#include <algorithm>

namespace {

struct RateConfig
{
    std::vector<int> Level;
};

void from_json(const nlohmann::json& json, RateConfig& config)
{
    // Expects an object such as {"level": [5, 20]}; at() throws when the key is missing.
    json.at("level").get_to(config.Level);
}

void LogIfError(const QString& error)
{
    if (!error.isEmpty())
        DebugLogger::Log("Error: " + error);
}

} // namespace

void RateUsManger::Awake()
{
    DebugLogger::Log("[RateUsManger] Initialize");
}

void RateUsManger::Initialize()
{
    if (::RemoteConfig::IsComplete())
        OnRemoteConfigInitializeSignal();
    else
        SignalBus::Instance().Subscribe<RemoteConfigInitializeSignal>(this,
                                                                      &RateUsManger::OnRemoteConfigInitializeSignal);
}

void RateUsManger::OnRemoteConfigInitializeSignal()
{
    // The first list that was read stays for the whole run.
    if (_rateConfig)
        return;
    if (const auto config = RemoteConfig->GetValue<RateConfig>("_delay_show_rateus"))
        _rateConfig = config->Level;
}

void RateUsManger::ShowRateUs(int level, bool isDebug)
{
    // With the list 5 and 20, level 5 passes and level 6 does not.
    const bool isListed = _rateConfig && std::ranges::find(*_rateConfig, level) != _rateConfig->end();
    if (!isListed && !isDebug) {
        DebugLogger::Log("Level is not valid = " + QString::number(level));
        return;
    }
    if (!isDebug)
        AnalyticsManager::Instance().ShowRate(level);
    RequestReview();
}

void RateUsManger::RequestReview()
{
    // The launch waits for the request to succeed, which an empty error means; otherwise the error
    // is logged and the flow ends.
    const auto launch = [this](const QString& error) {
        LogIfError(error);
        if (error.isEmpty())
            Resolve<IReviewService>().LaunchReviewFlow({this, LogIfError});
    };
    Resolve<IReviewService>().RequestReviewFlow({this, launch});
}
