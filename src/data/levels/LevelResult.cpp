/*
 * Works out a level's score from its category, its PlayerMove and the number of pieces. The
 * constructor does this once and the getters just return it. The raw score is computed in 64 bits,
 * narrowed to int, raised to at least one step and then rounded down to a multiple of the step.
 */
#include "data/levels/LevelResult.h"

#include "data/Saturate.h"
#include "data/levels/LevelData.h"
#include "framework/base/DebugLogger.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int MediumFactor = 2;
constexpr int HardFactor = 3;

qint64 RawScore(int pieceCount, const LevelData& level, std::span<const CalendarConfig> configs, int selectDay)
{
    const qint64 plain = qint64(pieceCount) * level.PlayerMove;
    switch (level.LevelType) {
    case LevelTargetEnum::Undefined:
        return 0;
    case LevelTargetEnum::Free:
    case LevelTargetEnum::OtherLight:
    case LevelTargetEnum::Custom:
        return plain;
    case LevelTargetEnum::OtherMedium:
        return plain * MediumFactor;
    case LevelTargetEnum::OtherHard:
        return plain * HardFactor;
    case LevelTargetEnum::Daily: {
        const auto day = std::ranges::find(configs, selectDay, &CalendarConfig::day);
        // A day that has no entry, or whose reward is not a score, falls back to the plain
        // product.
        return day != configs.end() && day->rewardType == CalendarConfig::ScoreReward ? day->rewardCount : plain;
    }
    }
    throw std::out_of_range("LevelType");
}

} // namespace

// With 12 pieces and PlayerMove 7, an OtherMedium level gives 84 * 2 = 168, stored as 160.
LevelResult::LevelResult(bool isWin, int pieceCount, const LevelData& levelData,
                         std::span<const CalendarConfig> configs, int selectDay)
    : _isWin(isWin), _levelData(levelData),
      _score(std::max(Saturate(RawScore(pieceCount, levelData, configs, selectDay)), ScoreStep) / ScoreStep * ScoreStep)
{
    DebugLogger::Log(QString("Score = %1").arg(_score));
}
