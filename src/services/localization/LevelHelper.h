#pragma once

#include "framework/constants/GameEnums.h"
#include "platform/engine/Container.h"

#include <QString>

struct LevelData;
struct LevelProgress;

/// The lines that describe a level, its time control and its saved game, in the current language.
class LevelHelper : public IInitializable, public SingleInstance<LevelHelper>
{
public:
    void Initialize() override {}

    QString GetShortTitleCustomGame(TimeType type) const;
    QString GetShortTitleCustomGame(const LevelData& level) const;
    QString GetSubTitleCustomGame(TimeType type) const;
    QString GetSubTitleCustomGame(const LevelData& level) const;
    /// How a time control works.
    QString GetInfoCustomGame(TimeType type) const;

    /// The level's limit, before it is played.
    QString SetPlayerTime(const LevelData& level) const;
    /// The level's limit, after it was played.
    QString SetPlayerTimeWinLose(const LevelData& level) const;
    /// What is left of the limit in a saved game.
    QString SetPlayerProgressTime(const LevelData& level, const LevelProgress& progress) const;
    /// With label markup. `progress` may be null.
    QString GetScoreMessage(const LevelProgress* progress) const;
    /// Of 1 for White and -1 for Black.
    QString GetPieceColorSide(int side) const;
};
