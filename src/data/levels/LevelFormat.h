#pragma once

#include "data/levels/LevelData.h"

#include <nlohmann/json_fwd.hpp>

/// The stored members of a level, for the two formats that hold levels.
namespace LevelFormat {

/// Calls `visit(name, member)` for every member, in the order of both formats.
template <typename Level, typename Visit>
void ForEachMember(Level& level, Visit visit)
{
    visit("LevelNumber", level.LevelNumber);
    visit("PlayerMove", level.PlayerMove);
    visit("TimeToStep", level.TimeToStep);
    visit("TimeToGame", level.TimeToGame);
    visit("PieceColor", level.PieceColor);
    visit("Title", level.Title);
    visit("Description", level.Description);
    visit("Players", level.Players);
    visit("ChessChessStrength", level.ChessChessStrength);
    visit("Stars", level.Stars);
    visit("LevelType", level.LevelType);
    visit("TimeType", level.TimeType);
    visit("FEN", level.FEN);
    visit("WaitMove", level.WaitMove);
    visit("Score", level.Score);
    visit("Star", level.Star);
    visit("CurrentLevelNumber", level.CurrentLevelNumber);
    visit("Lock", level.Lock);
    visit("IsCustom", level.IsCustom);
}

constexpr LevelTargetEnum LastLevelType = LevelTargetEnum::Daily;
constexpr TimeType LastTimeType = TimeType::UnLimit;

nlohmann::ordered_json ToJson(const LevelData& level);
/// Throws SaveJson::Error.
LevelData FromJson(const nlohmann::json& json);

} // namespace LevelFormat
