#include "screens/offer/DailyOfferManager.h"

#include "framework/base/DebugLogger.h"
#include "framework/base/Signals.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/ports/IClock.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfig.h"

namespace {

using DailyConfig = DailyOfferManager::DailyConfig;

constexpr auto BuiltInCycle =
    "[{day:0, count:3, type:2},{day:1, count:10, type:1},{day:2, count:5, type:2},{day:3, count:25, type:1}]";
/// By DailyRewardType.
constexpr std::array TypeNames{"Helper", "Coins", "Key"};

/// Nothing for a gift that could not be paid: nobody should watch an ad for it.
std::optional<DailyConfig> ReadGift(const nlohmann::json& entry)
{
    const nlohmann::json& typeValue = LenientJson::Member(entry, "type");
    const int type = typeValue.is_null() ? 0 : LenientJson::ToInt(typeValue).value_or(-1);
    const int count = LenientJson::IntMember(entry, "count");
    if (type < 0 || type >= std::ssize(TypeNames) || count < 1)
        return std::nullopt;
    return DailyConfig{LenientJson::IntMember(entry, "day"), {static_cast<DailyRewardType>(type), count}};
}

int DayOfMonth()
{
    return Resolve<IClock>().Today().day();
}

} // namespace

void DailyOfferManager::Initialize()
{
    ReadCycle(BuiltInCycle);
    if (::RemoteConfig::IsComplete())
        OnRemoteConfigInitializeSignal();
    SignalBus::Instance().Subscribe<RemoteConfigInitializeSignal>(this,
                                                                  &DailyOfferManager::OnRemoteConfigInitializeSignal);
}

void DailyOfferManager::OnRemoteConfigInitializeSignal()
{
    ReadCycle(RemoteConfig->GetValueStr("_daily_offer_config"));
}

void DailyOfferManager::ReadCycle(const QString& text)
{
    std::vector<DailyConfig> cycle;
    for (const nlohmann::json& entry : LenientJson::Parse(text).value_or(nullptr)) {
        if (const std::optional<DailyConfig> gift = ReadGift(entry))
            cycle.push_back(*gift);
    }
    if (cycle.empty()) {
        DebugLogger::LogError("Error: the daily offer's cycle holds no gift");
        return;
    }

    std::ranges::stable_sort(cycle, {}, &DailyConfig::Day);
    for (int day = 0; DailyConfig & gift : cycle)
        gift.Day = day++;
    _dailyConfig = std::move(cycle);
}

const DailyConfig* DailyOfferManager::GetRewardConfig(int day) const
{
    return day >= 0 && day < std::ssize(_dailyConfig) ? &_dailyConfig[day] : nullptr;
}

int DailyOfferManager::GetActiveDay() const
{
    // The cycle may have become shorter since the place was stored.
    const int day = AppSettings::DailyOfferRewardIndex();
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
    return QTime(0, 0).addSecs(static_cast<int>(now.secsTo(now.date().addDays(1).startOfDay()))).toString("hh:mm:ss");
}

void DailyOfferManager::Claim(const Callback<>& onAnswer)
{
    const auto onShow = [onAnswer] {
        DebugLogger::Log("[PopupDailyOffer] ShowReward");
        onAnswer();
    };
    const auto onReward = [this] {
        DebugLogger::Log("[PopupDailyOffer] GetReward");
        _isNeedReward = true;
    };
    const auto onClose = [this, onAnswer, gift = _dailyConfig[GetActiveDay()]] {
        onAnswer();
        OnAdClosed(gift);
    };
    AdsManager::Instance().ShowRewardedIfExistsOrWaitIt(RewardedPlacement::Daily_offer, {this, onShow},
                                                        {this, onReward}, {this, onClose});
}

void DailyOfferManager::OnAdClosed(const DailyConfig& gift)
{
    DebugLogger::Log(QString("[PopupDailyOffer] CloseReward = ") + (_isNeedReward ? "True" : "False"));
    if (!std::exchange(_isNeedReward, false))
        return;
    AudioManager::Instance()->DailyRewardComplete();
    gift.Gift.Present([this, gift] { Pay(gift); });
}

void DailyOfferManager::Pay(const DailyConfig& gift)
{
    const QString type = TypeNames[static_cast<std::size_t>(gift.Gift.Type)];
    AnalyticsManager::Instance().DailyReward(gift.Day, gift.Gift.Count, type);
    SetNextReward();
    gift.Gift.Credit();
    AnalyticsManager::Instance().DailyOfferGetReward(type);
}

void DailyOfferManager::SetNextReward()
{
    AppSettings::SetDailyOfferRewardDay(DayOfMonth());
    AppSettings::SetDailyOfferRewardIndex((GetActiveDay() + 1) % static_cast<int>(_dailyConfig.size()));
    OnChangeReward.Raise(IsCanShowReward());
}
