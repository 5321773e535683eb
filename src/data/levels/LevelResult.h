#pragma once

#include "data/levels/CalendarConfig.h"
#include "data/levels/LevelData.h"

#include <span>

class ILevelResult
{
public:
    virtual ~ILevelResult() = default;

    virtual bool GetWin() const = 0;
    virtual int GetScore() const = 0;
    virtual int GetStars() const = 0;
    virtual int GetMoves() const = 0;
};

/// The score of a won level: a multiple of ten, and at least ten.
class LevelResult : public ILevelResult
{
public:
    static constexpr int ScoreStep = 10;

    /// `pieceCount` is that of the position the level began with. Only a daily puzzle looks at this month's `configs`,
    /// for the day of the month chosen in the calendar. Throws std::out_of_range for an unknown category.
    LevelResult(bool isWin, int pieceCount, const LevelData& levelData, std::span<const CalendarConfig> configs = {},
                int selectDay = 0);

    bool GetWin() const override { return _isWin; }
    int GetScore() const override { return _score; }
    int GetStars() const override { return _stars; }
    int GetMoves() const override { return _movesLeft; }

private:
    bool _isWin;
    LevelData _levelData;
    // Nothing counts them: the stars of a level come from its thresholds, and the moves from the match.
    int _movesLeft = 0;
    int _score;
    int _stars = 0;
};
