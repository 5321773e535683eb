#pragma once

#include "gameplay/board/BaseBoardObject.h"

/// Tells a board object what it is.
class IConfigurator
{
public:
    virtual ~IConfigurator() = default;

    virtual void SetConfiguration(BaseBoardObject& baseObject, GameTypeEnum objectType) const = 0;
};

/// Gives each kind of piece its colour, and each marker none.
class Configurator final : public IConfigurator
{
public:
    /// Throws std::out_of_range for ChessCell, ChessBoard and None. A value outside GameTypeEnum gives the default.
    void SetConfiguration(BaseBoardObject& baseObject, GameTypeEnum objectType) const override;

    /// A configuration of nothing yet, which SetConfiguration starts from.
    static StrategyConfiguration GetDefaultConfiguration() { return {}; }
    static StrategyConfiguration GetBaseConfiguration() { return GetDefaultConfiguration(); }
};

/// Where board objects are registered.
class IObjectStorage
{
public:
    virtual ~IObjectStorage() = default;

    /// Registers the BaseBoardObject of a scene object as it is, without configuring it.
    virtual void AddBoardObject(QObject* object) = 0;
};

/// The board objects that were made for one match.
class ObjectsStorage final : public IObjectStorage
{
public:
    /// Configures and registers the BaseBoardObject of a scene object. Throws std::invalid_argument without one.
    void InitBaseBoardObject(QObject* object, GameTypeEnum type);
    /// Throws std::invalid_argument for a scene object without a BaseBoardObject.
    void AddBoardObject(QObject* object) override;
    void DestroyAllObjects();

    /// Counts those that were destroyed one by one too.
    int GetCount() const { return static_cast<int>(_objectsStorageList.size()); }
    /// Those of this type that are still alive, in the order in which they were registered.
    std::vector<BaseBoardObject*> GetListOfObjectsByType(GameTypeEnum type) const;
    /// The first of them, or null.
    BaseBoardObject* GetObjectByType(GameTypeEnum type) const;

private:
    static BaseBoardObject& ComponentOf(QObject* object, GameTypeEnum type);

    Configurator _configurator;
    std::vector<Ref<BaseBoardObject>> _objectsStorageList;
};
