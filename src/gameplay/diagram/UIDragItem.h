#pragma once

#include "framework/base/BehaviourHelper.h"
#include "framework/constants/GameEnums.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Sprite.h"

/// A piece of the editing board or of the editor's palette. It keeps a square from taking drops while it stands on it.
class UIDragItem : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    /// How it looks in the palette: the piece, and whatever lies round it.
    Q_PROPERTY(Sprite* pieceSprites MEMBER _pieceSprites)
    Q_PROPERTY(QQuickItem* hideTexture MEMBER hideTexture)
    /// How it looks on the board and in the hand.
    Q_PROPERTY(Sprite* pieceBoardSprites MEMBER _pieceBoardSprites)

public:
    static constexpr auto Template = "Prefabs/UI/ListView/CustomPiece";

    /// Makes it an item of the palette. Every kind but the king is dragged away as a copy.
    void SetPaletteKind(GameRulesType kind, GameTypeColor color);
    void SetGameTypeEnum(GameTypeEnum type);
    /// Recolours an item that is in the palette. The kings keep their colours.
    void SetPieceColor(GameTypeColor color);
    void SetCloneDrag(bool clone) { DragDrop()->CloneOnDrag = clone; }
    /// Lets the square that it stands on take drops, or stops it.
    void SetDropContainer(bool state);
    /// Grows to twice its size, and back again with `isPulse`.
    void StartAnimated(bool isPulse);
    void StopAnimated();

    /// Whether it stands where it was made.
    bool IsAtHome() const { return Item()->parentItem() == _home; }

    GameRulesType PieceType = GameRulesType::Undefined;
    GameTypeColor ColorPiece = GameTypeColor::White;
    GameTypeEnum PieceTypeByColor = GameTypeEnum::None;
    /// From the start of a drag to its end.
    bool DragState = false;
    /// Whether a long press removes it even at home.
    bool CanDestroy = false;

protected:
    void Awake() override;

private:
    DragDropItem* DragDrop() const { return static_cast<DragDropItem*>(Item()); }
    void ShowSprites();
    void ShowPaletteLook(bool shown);
    void Scale(double from, double to);
    void OnDragStart();
    void OnDragEnd();
    void OnLongClick();

    Sprite* _pieceSprites = nullptr;
    QQuickItem* hideTexture = nullptr;
    Sprite* _pieceBoardSprites = nullptr;
    /// The parent that it was made under, its place in the palette or on the board. Not called `parent`, which
    /// would hide QObject::parent() from every caller.
    Ref<QQuickItem> _home;
    Tween _scaling;
};
