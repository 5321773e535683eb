#pragma once

#include "data/levels/LevelData.h"
#include "data/progress/MessageOnBoard.h"

#include <map>
#include <memory>
#include <optional>

class ILevelResult;

/// The saved state of one level. The store and the match that plays the level share one object.
struct LevelProgress
{
    using Moves = std::map<int, MessageOnBoard>;
    using Captures = std::map<int, GameTypeEnum>;

    /// More piece movements than a game reaches: a thousand moves a side, and the longest game ever played between
    /// masters lasted under three hundred. A save that records more is damaged, or made to stall the game that opens
    /// it.
    static constexpr int MostRecordedMoves = 2000;

    LevelProgress() { InitLevelProgress(); }
    explicit LevelProgress(bool isUnloked) : IsUnloked(isUnloked) { InitLevelProgress(); }

    /// Empties the five maps of moves and captures.
    void InitLevelProgress()
    {
        _aiBrokenPiece.clear();
        _playerBrokenPiece.clear();
        _aiMove.clear();
        _allMove.clear();
        _playerMove.clear();
    }

    Captures _aiBrokenPiece;     ///< What the engine captured, by the key of the move in _allMove.
    Captures _playerBrokenPiece; ///< What the player captured, likewise.
    Moves _aiMove;               ///< From 0.
    Moves _allMove;              ///< Of both sides, from 1.
    Moves _playerMove;           ///< From 0.
    QString ChessState;          ///< The rules object as JSON.
    int Score = 0;
    QString LastFEN; ///< Where the level goes on from.
    int Stars = 0;
    std::optional<::LevelData> LevelData;
    int AITime = 0;     ///< Seconds left.
    int PlayerTime = 0; ///< Seconds left.
    int AIMove = 0;     ///< Moves left.
    int PlayerMove = 0; ///< Moves left.
    ::TimeType TimeType = ::TimeType::LimitTimeAllGame;
    bool IsUnloked = false;
    bool IsCustom = false;

    bool IsStarted() const { return !ChessState.isEmpty(); }
    bool IsFinished() const { return Score > 0; }

    void LevelComplete(const ILevelResult& result);

    /// The text of a save file. It holds no more than MostRecordedMoves movements: the newest.
    QString ToJson() const;
    /// Nothing when the text is not JSON, is of the wrong shape, has no level record or records more than
    /// MostRecordedMoves in one of its maps; `fault` then says why.
    static std::optional<LevelProgress> FromJson(const QString& text, QString* fault = nullptr);

    bool operator==(const LevelProgress&) const = default;
};

using LevelProgressPtr = std::shared_ptr<LevelProgress>;
