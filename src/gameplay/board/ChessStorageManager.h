#pragma once

#include "gameplay/board/ObjectsStorage.h"

#include <map>
#include <vector>

/// Board objects by the square that they stand on.
class IChessStorage
{
public:
    virtual ~IChessStorage() = default;

    virtual void AddChess(GameTypeEnum type, GameCells cell) = 0;
    virtual BaseBoardObject* GetChessFigures(GameCells cell) const = 0;
    virtual std::vector<GameCells> GetPositionsFigures(GameTypeEnum type) const = 0;
};

/// The board objects of the squares, beside the registry that made them.
class ChessStorageManager final : public IChessStorage
{
public:
    ChessStorageManager() : _objectsStorage(ObjectsStorage::Instance()) {}

    static ChessStorageManager& Instance() { return Container::Current().Shared<ChessStorageManager>(); }

    /// Places nothing: a square's object is given with AddoDictionary.
    void AddChess(GameTypeEnum /*type*/, GameCells /*cell*/) override {}
    /// The object of the square, or null when it has none or it has been destroyed.
    BaseBoardObject* GetChessFigures(GameCells cell) const override;
    /// Throws std::logic_error: the squares of a kind are not looked up.
    std::vector<GameCells> GetPositionsFigures(GameTypeEnum type) const override;
    /// Gives the square this object in place of the one that it had.
    void AddoDictionary(GameCells cell, BaseBoardObject* object);

    /// The registry that was the single one when this was made.
    ObjectsStorage& Registry() const { return _objectsStorage; }

private:
    ObjectsStorage& _objectsStorage;
    std::map<GameCells, Ref<BaseBoardObject>> GameChessFigures;
};
