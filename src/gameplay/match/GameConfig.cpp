/*
 * Joins a level to its progress and starts from the progress's last position, so a resumed game
 * opens where it stopped.
 */
#include "gameplay/match/GameConfig.h"

GameConfig::GameConfig(const ::LevelData& levelData, bool isCustomGame, LevelProgressPtr levelProgress)
    : LevelData(levelData), LevelProgress(std::move(levelProgress)), LevelNumber(levelData.LevelNumber)
{
    if (!LevelProgress) {
        LevelProgress = std::make_shared<::LevelProgress>();
        LevelProgress->IsCustom = isCustomGame;
        // This also becomes the starting FEN below.
        LevelProgress->LastFEN = LevelData.FEN;
    }
    LevelProgress->LevelData = LevelData;
    FEN = LevelProgress->LastFEN;
}
