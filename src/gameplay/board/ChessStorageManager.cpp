/*
 * Looks board objects up by square in an ordered map; the lookup uses find, so asking about an
 * empty square adds no entry.
 */
#include "gameplay/board/ChessStorageManager.h"

BaseBoardObject* ChessStorageManager::GetChessFigures(GameCells cell) const
{
    const auto entry = GameChessFigures.find(cell);
    return entry == GameChessFigures.end() ? nullptr : entry->second.Get();
}

std::vector<GameCells> ChessStorageManager::GetPositionsFigures(GameTypeEnum /*type*/) const
{
    throw std::logic_error("GetPositionsFigures is not implemented");
}

void ChessStorageManager::AddoDictionary(GameCells cell, BaseBoardObject* object)
{
    GameChessFigures[cell] = object;
}
