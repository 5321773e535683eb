#pragma once

#include "gameplay/board/BaseBoardObject.h"

#include <QVector3D>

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

    /// What SetConfiguration gives each kind.
    static StrategyConfiguration GetConfigurationWhiteBishop() { return Of(GameTypeEnum::WhiteBishop); }
    static StrategyConfiguration GetConfigurationWhiteKing() { return Of(GameTypeEnum::WhiteKing); }
    static StrategyConfiguration GetConfigurationWhiteKnight() { return Of(GameTypeEnum::WhiteKnight); }
    static StrategyConfiguration GetConfigurationWhitePawn() { return Of(GameTypeEnum::WhitePawn); }
    static StrategyConfiguration GetConfigurationWhiteQueen() { return Of(GameTypeEnum::WhiteQueen); }
    static StrategyConfiguration GetConfigurationWhiteRook() { return Of(GameTypeEnum::WhiteRook); }
    static StrategyConfiguration GetConfigurationBlackBishop() { return Of(GameTypeEnum::BlackBishop); }
    static StrategyConfiguration GetConfigurationBlackKing() { return Of(GameTypeEnum::BlackKing); }
    static StrategyConfiguration GetConfigurationBlackKnight() { return Of(GameTypeEnum::BlackKnight); }
    static StrategyConfiguration GetConfigurationBlackPawn() { return Of(GameTypeEnum::BlackPawn); }
    static StrategyConfiguration GetConfigurationBlackQueen() { return Of(GameTypeEnum::BlackQueen); }
    static StrategyConfiguration GetConfigurationBlackRook() { return Of(GameTypeEnum::BlackRook); }
    static StrategyConfiguration GetConfigurationMoveParticle() { return Of(GameTypeEnum::MoveParticle); }
    static StrategyConfiguration GetConfigurationDragParticle() { return Of(GameTypeEnum::DragParticle); }
    static StrategyConfiguration GetConfigurationPlane() { return Of(GameTypeEnum::Plane); }

private:
    /// The kind, in the colour of its pieces; a marker has none.
    static StrategyConfiguration Of(GameTypeEnum type);
};

/// Where board objects are registered.
class IObjectStorage
{
public:
    virtual ~IObjectStorage() = default;

    /// Registers the BaseBoardObject of a scene object as it is, without configuring it.
    virtual void AddBoardObject(QObject* object) = 0;
    /// Makes a copy of the kind's template in the current scene, then configures and registers it.
    virtual BaseBoardObject& AddBoardObject(GameTypeEnum type) = 0;
    /// The same, standing at `position` in the board's space.
    virtual BaseBoardObject& AddBoardObject(GameTypeEnum type, QVector3D position) = 0;
    /// The same, under `parent`.
    virtual BaseBoardObject& AddBoardObject(GameTypeEnum type, QVector3D position, QQuickItem* parent) = 0;
};

/// The board objects that were made for one match, each told what it is. A match keeps one of its own; Instance is
/// the one that the container holds.
class ObjectsStorage final : public IObjectStorage
{
public:
    /// The registry that the container holds, made empty on first use.
    static ObjectsStorage& Instance() { return Container::Current().Shared<ObjectsStorage>(); }

    /// Configures and registers the BaseBoardObject of a scene object. Throws std::invalid_argument without one.
    void InitBaseBoardObject(QObject* object, GameTypeEnum type);
    /// Throws std::invalid_argument for a scene object without a BaseBoardObject.
    void AddBoardObject(QObject* object) override;
    /// These throw std::invalid_argument for a kind that has no template, or whose copy has no BaseBoardObject; the
    /// copy is then destroyed again.
    BaseBoardObject& AddBoardObject(GameTypeEnum type) override;
    BaseBoardObject& AddBoardObject(GameTypeEnum type, QVector3D position) override;
    BaseBoardObject& AddBoardObject(GameTypeEnum type, QVector3D position, QQuickItem* parent) override;
    /// Destroys every registered object and leaves the registry as it was made.
    void DestroyAllObjects();

    /// Counts those that were destroyed one by one too.
    int GetCount() const { return static_cast<int>(_objectsStorageList.size()); }
    /// Those of this type that are still alive, in the order in which they were registered.
    std::vector<BaseBoardObject*> GetListOfObjectsByType(GameTypeEnum type) const;
    /// The first of them, or null.
    BaseBoardObject* GetObjectByType(GameTypeEnum type) const;

private:
    static BaseBoardObject& ComponentOf(QObject* object, GameTypeEnum type);
    BaseBoardObject& AddCopy(GameTypeEnum type, QQuickItem* parent, const QVariantMap& properties);

    Configurator _configurator;
    std::vector<Ref<BaseBoardObject>> _objectsStorageList;
};
