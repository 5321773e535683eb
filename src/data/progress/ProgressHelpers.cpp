/*
 * Looks up a level's progress and passes it on only when it holds a game to resume.
 */
#include "data/progress/ProgressHelpers.h"

#include "data/progress/LevelsStorage.h"

namespace {

LevelProgressPtr IfPlayed(LevelProgressPtr progress)
{
    return progress && progress->IsStarted() && !progress->_allMove.empty() ? progress : nullptr;
}

} // namespace

bool Helpers::IsExsistProgress(int levelNumber, const LevelData& levelData, QString& fen)
{
    // A custom level without a recorded move counts as null here, through IfPlayed; a built-in one
    // does not need a move.
    const LevelProgressPtr progress =
        levelData.IsCustom ? GetExsistCustomProgress(levelNumber) : LevelsStorage::Instance().FindProgress(levelNumber);
    // An empty but non-null FEN still passes this test and is handed out.
    const bool exists = progress && progress->IsStarted() && !progress->LastFEN.isNull();
    fen = exists ? progress->LastFEN : levelData.FEN;
    return exists;
}

LevelProgressPtr Helpers::GetExsistProgress(int levelNumber)
{
    return IfPlayed(LevelsStorage::Instance().FindProgress(levelNumber));
}

LevelProgressPtr Helpers::GetExsistCustomProgress(int levelNumber)
{
    return IfPlayed(LevelsStorage::Instance().FindCustomProgress(levelNumber));
}
