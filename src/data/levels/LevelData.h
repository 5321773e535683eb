#pragma once

#include "framework/constants/GameEnums.h"

#include <QString>

#include <array>
#include <concepts>
#include <vector>

/// The category of a level. The numbers are stored.
enum class LevelTargetEnum
{
    Undefined, ///< Listed with the hard levels.
    Free,
    OtherLight,
    OtherMedium,
    OtherHard,
    Custom,
    Daily
};

/// The contract of a level record: what the match, the store and the lists read and write of a level. A record is a
/// value whose members are read directly, so the contract is checked when the code is compiled.
template <class T>
concept ILevelData = requires(T level)
{
    requires std::same_as<decltype(level.LevelNumber), int>;
    requires std::same_as<decltype(level.PlayerMove), int>;
    requires std::same_as<decltype(level.TimeToStep), int>;
    requires std::same_as<decltype(level.TimeToGame), int>;
    requires std::same_as<decltype(level.PieceColor), int>;
    requires std::same_as<decltype(level.Title), QString>;
    requires std::same_as<decltype(level.Description), QString>;
    requires std::same_as<decltype(level.Players), QString>;
    requires std::same_as<decltype(level.ChessChessStrength), int>;
    requires std::same_as<decltype(level.Stars), std::array<int, 3>>;
    requires std::same_as<decltype(level.LevelType), LevelTargetEnum>;
    requires std::same_as<decltype(level.TimeType), ::TimeType>;
    requires std::same_as<decltype(level.FEN), QString>;
    requires std::same_as<decltype(level.WaitMove), bool>;
    requires std::same_as<decltype(level.CurrentLevelNumber), int>;
    requires std::same_as<decltype(level.Lock), bool>;
    requires std::same_as<decltype(level.IsCustom), bool>;
    {
        level.GetColorAIPiece()
        } -> std::same_as<int>;
};

/// One level, passed by value. A null text and an empty one are stored differently.
struct LevelData
{
    int LevelNumber = 0; ///< Indexes the level's progress. Custom levels are numbered apart.
    int PlayerMove = 0;  ///< The player's move budget, and a factor of the score.
    int TimeToStep = 0;  ///< Seconds a move.
    int TimeToGame = 0;  ///< Seconds for the game.
    int PieceColor = 0;  ///< The player's side: 1 for White, -1 for Black.
    QString Title;
    QString Description;
    QString Players;
    int ChessChessStrength = 0; ///< The engine's search depth.
    std::array<int, 3> Stars{}; ///< Thresholds, in percent of PlayerMove.
    LevelTargetEnum LevelType = LevelTargetEnum::Undefined;
    ::TimeType TimeType = ::TimeType::LimitTimeAllGame;
    QString FEN;
    bool WaitMove = false;
    int Score = 0;
    int Star = 0;
    int CurrentLevelNumber = 0; ///< The place in its category, from 1; set by the catalogue.
    bool Lock = false;
    bool IsCustom = false; ///< Made by the player.

    /// The engine's side, or 0 when the player has none.
    int GetColorAIPiece() const { return PieceColor == 1 || PieceColor == -1 ? -PieceColor : 0; }

    bool operator==(const LevelData&) const = default;
};

static_assert(ILevelData<LevelData>);

using LevelList = std::vector<LevelData>;
