/*
 * Turns events into the form the analytics port takes and counts sessions by the length of breaks.
 * SendEvent completes the parameters, converts them, and passes them on only when the services are
 * ready. The log line is written from the parameters before conversion, so it can show values that
 * Convert has left out. Session counting is driven by application pauses and shares the session
 * number with AddCommon through AppSettings.
 */
#include "services/analytics/AnalyticsManager.h"

#include "data/progress/LevelsStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/base/Signals.h"
#include "framework/settings/AppSettings.h"
#include "platform/engine/SignalBus.h"
#include "platform/ports/IAnalytics.h"
#include "platform/ports/IClock.h"
#include "services/ads/AdsManager.h"
#include "services/config/ServicesInit.h"

#include <QJsonDocument>

namespace {

constexpr qint64 LongestBreakInSessionMs = 60'000;

void AddCommon(AnalyticsManager::Parameters& parameters)
{
    // A value given by the caller wins over the common one of the same name.
    const auto add = [&](const QString& name, int value) {
        if (std::ranges::find(parameters, name, &AnalyticsManager::Parameter::first) == parameters.end())
            parameters.emplace_back(name, value);
    };

    add("session_number", AppSettings::SessionId());
    // Events can come before the storages exist or have loaded. Their counts are then omitted
    // rather than sent as wrong numbers.
    if (const auto* user = TryResolve<UserStorage>(); user && user->IsComplete) {
        add("coins_count", user->Coins());
        add("energy_count", user->Energy());
        add("keys_count", user->KeyCount());
    }
    if (const auto* levels = TryResolve<LevelsStorage>(); levels && levels->InitCompete)
        add("level_complete", levels->GetCountOpenLevels());
}

std::vector<IAnalytics::Parameter> Convert(const QString& eventName, const AnalyticsManager::Parameters& parameters)
{
    std::vector<IAnalytics::Parameter> converted;
    for (const auto& [name, value] : parameters) {
        const int type = value.typeId();
        // QVariant::isNull does not look into the QString it holds, so a null text is tested
        // separately. An empty but non-null text passes.
        if (value.isNull() || (type == QMetaType::QString && value.toString().isNull()))
            DebugLogger::LogError("[Event]:" + eventName + "ConvertDictionary: Event parameter=" + name +
                                  " value null!");
        else if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Bool)
            converted.push_back({name, value.toLongLong()});
        else if (type == QMetaType::Float || type == QMetaType::Double)
            converted.push_back({name, value.toDouble()});
        else if (type == QMetaType::QString)
            converted.push_back({name, value.toString()});
        else
            DebugLogger::LogError("[Event]:" + eventName + " ConvertDictionary: Unknown event value type! " +
                                  value.typeName());
    }
    return converted;
}

QString JsonText(const AnalyticsManager::Parameters& parameters)
{
    // The map sorts the members by name, and if a name occurs twice the later value stays.
    QVariantMap members;
    for (const auto& [name, value] : parameters)
        members.insert(name, value);
    return QJsonDocument::fromVariant(members).toJson(QJsonDocument::Compact);
}

} // namespace

void AnalyticsManager::Initialize()
{
    // Set before the signal, so that its receivers already see IsInit() as true.
    _isInit = true;
    SignalBus::Instance().Fire(AnalyticsInitializeSignal{});
}

void AnalyticsManager::SendEvent(const QString& eventName, Parameters parameters)
{
    AddCommon(parameters);
    // Converting before the readiness check means that bad parameters are logged even for an event
    // that is then dropped.
    const std::vector<IAnalytics::Parameter> converted = Convert(eventName, parameters);
    if (!ServicesInit::IsComplete())
        return;
    Resolve<IAnalytics>().LogEvent(eventName, converted);
    DebugLogger::Log("[Event]:" + eventName + ' ' + JsonText(parameters));
}

void AnalyticsManager::OnApplicationPause(bool paused)
{
    // After an ad has been shown in this run, a resume neither counts a session nor moves
    // _hideTime.
    if (!paused && AdsManager::HideApplicationByAds())
        return;

    const QDateTime now = Resolve<IClock>().Now();
    // A resume after exactly 60 seconds continues the session, one millisecond more starts a new
    // one. The first resume without a recorded pause also starts one.
    if (!paused && (!_hideTime.isValid() || _hideTime.msecsTo(now) > LongestBreakInSessionMs))
        AppSettings::SetSessionId(AppSettings::SessionId() + 1);
    _hideTime = now;
}
