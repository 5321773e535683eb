#pragma once

#include "data/levels/LevelData.h"
#include "data/user/UserStorage.h"

#include <optional>
#include <vector>

/// One step of the remote reward table.
struct RewardLevelConfig
{
    int count = 0;
    int type = 0; ///< 1 for coins, 2 for energy and 3 for keys; 0 is a step that pays nothing.
};

/// What the first win of a level or a day pays into the wallet, by the remote tables: the steps of the reward bar, or
/// the day's entry in the calendar. The strips that show a reward read it here too, so that they show what was paid.
namespace WinReward {

struct Prize
{
    UserStorage::UserBoostType Currency;
    int Count;
};

/// The remote tables number their currencies from 1 to this.
constexpr int TableTypes = 3;

/// Reads an entry of a remote table. Nothing for one that the wallet cannot be credited with.
std::optional<Prize> PrizeOf(int type, int count);
/// The steps of the reward bar, from "_reward_level_config"; empty when it holds no list.
std::vector<RewardLevelConfig> ReadTable();
/// How many of the bar's steps a level of this type pays.
int StepsOf(LevelTargetEnum type);
/// The calendar's reward for solving that day.
std::optional<Prize> PrizeOn(QDate day);

/// Credits the wallet with what a win of the level pays. A doubling pays it again.
void Pay(const LevelData& level);

} // namespace WinReward
