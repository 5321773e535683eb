#pragma once

#include "framework/constants/GameEnums.h"

/// What a board object is: the piece or the marker, and its colour.
class IStrategyConfiguration
{
public:
    virtual ~IStrategyConfiguration() = default;

    virtual GameTypeEnum ObjectType() const = 0;
    virtual void SetObjectType(GameTypeEnum type) = 0;
    virtual GameTypeColor ObjectColor() const = 0;
    virtual void SetObjectColor(GameTypeColor color) = 0;
};

/// A configuration that is only what it says: nothing, until it is told.
class StrategyConfiguration final : public IStrategyConfiguration
{
public:
    GameTypeEnum ObjectType() const override { return _objectType; }
    void SetObjectType(GameTypeEnum type) override { _objectType = type; }
    GameTypeColor ObjectColor() const override { return _objectColor; }
    void SetObjectColor(GameTypeColor color) override { _objectColor = color; }

    StrategyConfiguration Clone() const { return *this; }

private:
    GameTypeEnum _objectType = GameTypeEnum::None;
    GameTypeColor _objectColor = GameTypeColor::None;
};
