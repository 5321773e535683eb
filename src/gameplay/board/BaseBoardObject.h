#pragma once

#include "framework/base/BehaviourHelper.h"
#include "gameplay/board/StrategyConfiguration.h"
#include "platform/ui/Sprite.h"

/// A piece, a square or a marker of the board.
class BaseBoardObject : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* destroyAnimation MEMBER destroyAnimation)
    Q_PROPERTY(Sprite* spritePiece MEMBER spritePiece)

public:
    GameTypeEnum GetTypePiece() const { return Configuration.ObjectType(); }
    GameTypeColor GetPieceColor() const { return Configuration.ObjectColor(); }

    /// Destroys `object` in a second. A piece plays its capture effect meanwhile.
    void DestroyBaseObject(QObject* object, GameTypeEnum type);

    StrategyConfiguration Configuration;
    QQuickItem* destroyAnimation = nullptr;
    /// The flat picture of a piece.
    Sprite* spritePiece = nullptr;
};
