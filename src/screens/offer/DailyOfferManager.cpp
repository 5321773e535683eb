/*
 * Keeps the cycle of daily gifts, the player's place in it and whether today's gift is still to be
 * had. Initialize fills the cycle from a built-in text, and the remote text replaces it once the
 * remote config is complete, provided that it passes ReadCycle's checks. The place and the day of
 * the last gift live in AppSettings, so the getters work them out afresh on each call.
 * SetNextReward moves both on and then tells the listeners.
 */
#include "screens/offer/DailyOfferManager.h"

#include "framework/base/DebugLogger.h"
#include "framework/base/Signals.h"
#include "framework/settings/AppSettings.h"
#include "platform/ports/IClock.h"
#include "services/config/RemoteConfig.h"

namespace {

using DailyConfig = DailyOfferManager::DailyConfig;

constexpr auto BuiltInCycle =
    "[{day:0, count:3, type:2},{day:1, count:10, type:1},{day:2, count:5, type:2},{day:3, count:25, type:1}]";
/// By DailyRewardType.
constexpr std::array TypeNames{"Helper", "Coins", "Key"};

/// A type is given by its number or its name.
int TypeOf(const nlohmann::json& value)
{
    // A null type counts as 0, "Helper".
    if (value.is_null())
        return 0;
    if (value.is_string()) {
        const QString name = QString::fromStdString(value.get<std::string>());
        const auto* known = std::ranges::find_if(
            TypeNames, [&](const char* typeName) { return name.compare(typeName, Qt::CaseInsensitive) == 0; });
        if (known != TypeNames.end())
            return static_cast<int>(known - TypeNames.begin());
    }
    // A string that matches no name is still tried as a number. What cannot be read becomes -1,
    // which ReadGift refuses.
    return LenientJson::ToInt(value).value_or(-1);
}

/// Nothing for a gift that could not be paid: nobody should watch an ad for it.
std::optional<DailyConfig> ReadGift(const nlohmann::json& entry)
{
    const int type = TypeOf(LenientJson::Member(entry, "type"));
    const int count = LenientJson::IntMember(entry, "count");
    if (type < 0 || type >= std::ssize(TypeNames) || count < 1)
        return std::nullopt;
    return DailyConfig{LenientJson::IntMember(entry, "day"), {static_cast<DailyRewardType>(type), count}};
}

void LogReadError(const QString& message)
{
    DebugLogger::LogError("Error: " + message);
}

int DayOfMonth()
{
    return Resolve<IClock>().Today().day();
}

} // namespace

QString DailyOfferManager::NameOf(DailyRewardType type)
{
    return TypeNames.at(static_cast<std::size_t>(type));
}

void DailyOfferManager::Initialize()
{
    if (!::RemoteConfig::IsComplete())
        SignalBus::Instance().Subscribe<RemoteConfigInitializeSignal>(
            this, &DailyOfferManager::OnRemoteConfigInitializeSignal);
    // Read first, so that there is a cycle before the remote text arrives and also when that text
    // is refused.
    ReadCycle(BuiltInCycle);
    if (::RemoteConfig::IsComplete())
        OnRemoteConfigInitializeSignal();
}

void DailyOfferManager::OnRemoteConfigInitializeSignal()
{
    ReadCycle(RemoteConfig->GetValueStr("_daily_offer_config"));
}

void DailyOfferManager::ReadCycle(const QString& text)
{
    QString error;
    const std::optional<nlohmann::json> json = LenientJson::Parse(text, &error);
    if (!json || !json->is_array()) {
        LogReadError(json ? "the daily offer's cycle is no list" : error);
        return;
    }

    std::vector<DailyConfig> cycle;
    for (const nlohmann::json& entry : *json) {
        // An unpayable gift is dropped here, before the check of the days. Losing day 1 of four
        // leaves days 0, 2 and 3, and the whole text is refused; losing day 3 leaves a valid cycle
        // of three.
        if (const std::optional<DailyConfig> gift = ReadGift(entry))
            cycle.push_back(*gift);
    }
    if (cycle.empty()) {
        LogReadError("the daily offer's cycle holds no gift");
        return;
    }
    // Gifts are found by their day, and a place without one would hold the cycle there for good.
    for (int day = 0; day < std::ssize(cycle); ++day) {
        // As many days are looked for as there are gifts, so duplicates fail too: days 0, 0 and 1
        // make three gifts, and day 2 is missing. The order of the entries does not matter.
        if (std::ranges::find(cycle, day, &DailyConfig::Day) == cycle.end()) {
            LogReadError(QString("the daily offer's cycle has no gift for day %1").arg(day));
            return;
        }
    }
    _dailyConfig = std::move(cycle);
}

const DailyConfig* DailyOfferManager::GetRewardConfig(int day) const
{
    const auto gift = std::ranges::find(_dailyConfig, day, &DailyConfig::Day);
    return gift != _dailyConfig.end() ? &*gift : nullptr;
}

int DailyOfferManager::GetActiveDay() const
{
    // The cycle may have become shorter since the place was stored.
    const int day = AppSettings::DailyOfferRewardIndex();
    // A stored place of 6 in a cycle of four finds no gift and starts again at 0.
    return GetRewardConfig(day) ? day : 0;
}

bool DailyOfferManager::IsCanShowReward() const
{
    return AppSettings::DailyOfferRewardDay() != DayOfMonth();
}

bool DailyOfferManager::IsCanShowPopupDaily() const
{
    return IsCanShowReward() && AppSettings::IsFirstLaunchTodayOffer();
}

QString DailyOfferManager::GetTimeToNextReward() const
{
    const QDateTime now = Resolve<IClock>().Now();
    // At 20:44:40 on an ordinary day 11720 seconds are left, which gives "03:15:20".
    return QTime(0, 0).addSecs(static_cast<int>(now.secsTo(now.date().addDays(1).startOfDay()))).toString("hh:mm:ss");
}

void DailyOfferManager::SetNextReward()
{
    AppSettings::SetDailyOfferRewardDay(DayOfMonth());
    // After the last place the cycle starts over: in a cycle of four, 3 leads to 0. The cycle must
    // have been read before, as its size is the divisor.
    AppSettings::SetDailyOfferRewardIndex((GetActiveDay() + 1) % static_cast<int>(_dailyConfig.size()));
    // Raised after both values are stored, so that listeners who ask again see the new state.
    OnChangeReward.Raise(IsCanShowReward());
}
