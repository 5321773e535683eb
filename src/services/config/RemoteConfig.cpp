/*
 * Answers the game's tuning values from two layers: the remote ones in _values, then the built-in
 * ones in _defaults. Once the service SDK is ready, the defaults go to the config source, a fetch
 * follows, and ActivateValues copies the result and fires RemoteConfigInitializeSignal. Two timers
 * see to it that the signal is also fired when the SDK or the fetch takes too long. The getters
 * take their text from Find and convert it, logging what they cannot read.
 */
#include "services/config/RemoteConfig.h"

#include "framework/base/DebugLogger.h"
#include "framework/base/Signals.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SignalBus.h"
#include "services/config/RemoteDefaults.h"
#include "services/config/ServicesInit.h"

using namespace std::chrono_literals;

namespace {

constexpr IConfigSource::Settings FetchSettings{.FetchTimeout = 5s, .MinimumFetchInterval = 5s};
constexpr double FetchWaitSeconds = 5;
// Counted from Initialize, while the fetch wait starts when the SDK is ready: an SDK ready after 2
// seconds with a silent fetch leads to completion at about 7.
constexpr double SdkWaitSeconds = 3;

void LogValue(const QString& getter, const QString& key, const QString& text)
{
    DebugLogger::Log("RemoteConfig " + getter + " = " + key + " : " + text);
}

void LogFailure(const QString& getter, const QString& detail)
{
    DebugLogger::LogError("RemoteConfig Error " + getter + " = " + detail);
}

} // namespace

RemoteConfig::RemoteConfig()
{
    // Filled at once as well: the game reads its tuning before the service SDK is ready, and must find the built-in
    // values then.
    SetDefaultsValue();
}

void RemoteConfig::Initialize()
{
    DebugLogger::Log("Initialized RemoteConfig");
    SignalBus::Instance().Subscribe<ServicesInitializeSignal>(this, &RemoteConfig::OnInitializeServices);
    FrameLoop::Instance().StartRoutine(this, CompleteWithoutSdk());
}

void RemoteConfig::OnInitializeServices()
{
    SetDefaultsValue();
    SetDefaultsAndFetch();
    FrameLoop::Instance().StartRoutine(this, WaitAndFakeComplete());
}

void RemoteConfig::SetDefaultsValue()
{
    _defaults = RemoteDefaults();
}

void RemoteConfig::SetDefaultsAndFetch()
{
    auto& remote = Resolve<IConfigSource>();
    remote.SetSettings(FetchSettings);
    // The fetch starts only from the callback of SetDefaults, so the source has been given its
    // defaults first. It is captured by reference and must live until that callback.
    remote.SetDefaults(_defaults, {this, [this, &remote] {
                                       remote.FetchAndActivate({this, &RemoteConfig::ActivateValues});
                                   }});
}

Routine RemoteConfig::WaitAndFakeComplete()
{
    co_await Seconds(FetchWaitSeconds);
    // Already true if the fetch has answered or CompleteWithoutSdk gave up first; in the second
    // case only the fetch itself can still bring values in.
    if (!_isComplete)
        ActivateValues();
}

// Texts, ads and the daily offer all wait for completion, so it cannot depend on an SDK that may never answer.
Routine RemoteConfig::CompleteWithoutSdk()
{
    co_await Seconds(SdkWaitSeconds);
    if (!ServicesInit::IsComplete())
        Complete();
}

void RemoteConfig::ActivateValues()
{
    _values = Resolve<IConfigSource>().AllValues();
    Complete();
}

void RemoteConfig::Complete()
{
    SignalBus::Instance().Fire(RemoteConfigInitializeSignal{true});
    _isComplete = true;
}

std::optional<QString> RemoteConfig::Find(const QString& key) const
{
    // Presence decides, not content: a remote text that cannot be converted still hides the
    // built-in value, and the getter answers 0, false or null.
    if (const auto value = _values.find(key); value != _values.end())
        return *value;
    const auto value = std::ranges::find(_defaults, key, &std::pair<QString, QVariant>::first);
    return value != _defaults.end() ? std::optional(IConfigSource::TextOf(value->second)) : std::nullopt;
}

QString RemoteConfig::GetValueStr(const QString& key) const
{
    const std::optional<QString> text = Find(key);
    if (!text) {
        LogFailure("GetValueStr", key);
        return {};
    }
    LogValue("GetValueStr", key, *text);
    return *text;
}

int RemoteConfig::GetValueInt(const QString& key) const
{
    const std::optional<QString> text = Find(key);
    bool isInt = false;
    // A missing key becomes an empty text, which toInt refuses, so isInt also proves that text
    // holds a value and may be dereferenced below.
    const int value = text.value_or("").toInt(&isInt);
    if (isInt)
        LogValue("GetValueInt", key, *text);
    else
        LogFailure("GetValueInt", key + (text ? " is not a whole number" : " was not found"));
    return value;
}

bool RemoteConfig::GetValueBool(const QString& key) const
{
    const QString text = Find(key).value_or("");
    const QString word = text.trimmed().toLower();
    // Case and outer spaces do not matter, so " True " is true; 1 and 0 are not accepted and give
    // a logged false.
    if (word == "true" || word == "false")
        LogValue("GetValueBool", key, text);
    else
        LogFailure("GetValueBool", key);
    return word == "true";
}

double RemoteConfig::GetValueDouble(const QString& key) const
{
    const QString text = Find(key).value_or("");
    bool isNumber = false;
    // Not the device's number format: one text is served to every country.
    const double value = text.toDouble(&isNumber);
    if (!isNumber) {
        LogFailure("GetValueDouble", key);
        return 0;
    }
    LogValue("GetValueDouble", key, text);
    return value;
}

nlohmann::json RemoteConfig::GetValueJson(const QString& key) const
{
    const QString text = Find(key).value_or("");
    std::optional<nlohmann::json> json = LenientJson::Parse(text);
    if (!json) {
        LogUnreadable(key + " holds no JSON");
        return nullptr;
    }
    LogValue("GetValue", key, text);
    return std::move(*json);
}

std::vector<CalendarConfig> RemoteConfig::GetCalendar(int month) const
{
    using Calendar = std::vector<CalendarConfig>;
    // Even months read calendar_config_0 and odd ones calendar_config_1: April gives 4 % 2 = 0,
    // May 5 % 2 = 1.
    return GetValue<Calendar>("calendar_config_" + QString::number(month % 2)).value_or(Calendar());
}

// Gives the GetValue template in the header a way to LogFailure, which is visible only in this
// file.
void RemoteConfig::LogUnreadable(const QString& reason)
{
    LogFailure("GetValue", reason);
}

void from_json(const nlohmann::json& json, CalendarConfig& day)
{
    day.day = LenientJson::IntMember(json, "day");
    day.rewardType = LenientJson::IntMember(json, "rewardType");
    day.rewardCount = LenientJson::IntMember(json, "rewardCount");
}
