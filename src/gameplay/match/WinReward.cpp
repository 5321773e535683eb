/*
 * Turns entries of the remote tables into prizes and credits them to the wallet. Pay looks up a
 * daily level's day in the calendar, and takes other levels' prizes from the first steps of the
 * reward table. Both ways pass through PrizeOf, which filters out unusable entries. No payment is
 * remembered here, so a caller that must pay once has to see to it.
 */
#include "gameplay/match/WinReward.h"

#include "framework/base/DebugLogger.h"
#include "gameplay/match/LevelStart.h"
#include "services/config/LenientJson.h"
#include "services/config/RemoteConfig.h"

namespace WinReward {

namespace {

/// The reward table and the calendar number them alike, from 1.
constexpr std::array TableCurrencies{UserStorage::UserBoostType::Coins, UserStorage::UserBoostType::Energy,
                                     UserStorage::UserBoostType::Key};
// PrizeOf checks a type against TableTypes and then indexes this array, so the two sizes must
// change together.
static_assert(TableCurrencies.size() == TableTypes);

void Credit(const std::optional<Prize>& prize)
{
    if (prize)
        UserStorage::Instance().ModifyBoostType(prize->Currency, prize->Count);
}

} // namespace

std::optional<Prize> PrizeOf(int type, int count)
{
    // Type 2 with count 5 gives five of TableCurrencies[1], which is energy; type 0, type 4 or a
    // count of 0 gives nothing.
    if (type < 1 || type > TableTypes || count <= 0)
        return std::nullopt;
    return Prize{TableCurrencies[type - 1], count};
}

std::vector<RewardLevelConfig> ReadTable()
{
    std::vector<RewardLevelConfig> table;
    if (const nlohmann::json steps = RemoteConfig::Instance().GetValueJson("_reward_level_config"); steps.is_array()) {
        // Unusable steps are kept too, so that the later ones do not move down into the reach of
        // easier levels.
        for (const nlohmann::json& step : steps)
            table.push_back({LenientJson::IntMember(step, "count"), LenientJson::IntMember(step, "type")});
    }
    return table;
}

int StepsOf(LevelTargetEnum type)
{
    switch (type) {
    case LevelTargetEnum::OtherLight:
        return 1;
    case LevelTargetEnum::OtherMedium:
        return 2;
    case LevelTargetEnum::OtherHard:
        return 3;
    case LevelTargetEnum::Undefined:
    case LevelTargetEnum::Free:
    case LevelTargetEnum::Custom:
    case LevelTargetEnum::Daily:
        return 0;
    }
    // Only a damaged record has another type. Its bar stays empty and pays nothing: an error thrown here would end the
    // game at its win.
    DebugLogger::LogError("WinReward: no reward for the level type, type = " + QString::number(static_cast<int>(type)));
    return 0;
}

std::optional<Prize> PrizeOn(QDate day)
{
    const std::vector<CalendarConfig> calendar = RemoteConfig::Instance().GetCalendar(day.month());
    // If a day is listed twice, the first entry counts.
    const auto entry = std::ranges::find(calendar, day.day(), &CalendarConfig::day);
    return entry == calendar.end() ? std::nullopt : PrizeOf(entry->rewardType, entry->rewardCount);
}

void Pay(const LevelData& level)
{
    if (level.LevelType == LevelTargetEnum::Daily) {
        Credit(PrizeOn(LevelStart::DayOf(level)));
        return;
    }
    const std::vector<RewardLevelConfig> table = ReadTable();
    // Steps add up: a medium level pays steps 0 and 1, a hard one step 2 as well. A table shorter
    // than that pays what it has, and an empty one nothing.
    for (int step = 0; step < std::min<int>(StepsOf(level.LevelType), std::ssize(table)); ++step)
        Credit(PrizeOf(table[step].type, table[step].count));
}

} // namespace WinReward
