#pragma once

#include "framework/base/BehaviourHelper.h"
#include "gameplay/board/BasePlane.h"
#include "gameplay/diagram/PieceCanvas.h"

struct LevelData;
struct LevelProgress;

/// The flat board of the menus and popups. BoardPicture.qml makes it a picture of a position, set with Init;
/// EditingBoard.qml gives it pieces that can be dragged, set with SetBoardFen.
class UIBoard : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sprite* board MEMBER _board)
    Q_PROPERTY(bool isCustomBoard MEMBER isCustomBoard)
    /// Of a picture board: its pieces, and the layer under them that takes the marks.
    Q_PROPERTY(PieceCanvas* pieceSprites MEMBER _pieceSprites)
    Q_PROPERTY(QQuickItem* marks MEMBER _marks)
    /// Of an editing board: the item that holds its 64 drop containers, a8 first.
    Q_PROPERTY(QQuickItem* squares MEMBER _squares)
    Q_PROPERTY(bool turned READ IsTurned NOTIFY turnedChanged)
    Q_PROPERTY(QColor frameColor READ FrameColor NOTIFY frameColorChanged)

public:
    /// Shows a position, from Black's side with `isNeedRevert`, and repeats the marks of a match's board in red.
    void Init(const QString& fen, bool isActiveGame, bool isNeedRevert, const HintPlanes& hintPlanes = {});

    void SetBoardFen(const QString& fen, bool isActive, bool isCanMove);
    void SetBoardFen(const LevelData& levelData, bool isActive, bool isCanMove);
    void SetBoardFen(const LevelProgress& levelProgress, bool isActive, bool isCanMove);
    void DefaultBoard(bool isActive, bool isCanMove);
    void ClearBoard();
    const std::vector<QQuickItem*>& GetAllBoardTransform() const { return _pieceTransform; }

    void SetBoardView();
    void SetPiecesOnBoard();

    bool IsTurned() const { return _isTurned; }
    QColor FrameColor() const { return _frameColor; }

    /// The last one given to SetBoardFen.
    QString FEN;
    /// As they are shown, from the top left.
    FENHelper::BoardState uIPieces;

Q_SIGNALS:
    void turnedChanged();
    void frameColorChanged();

protected:
    void Awake() override;

private:
    void SetHintPlanes(const HintPlanes& hintPlanes);
    void PlacePiece(GameTypeEnum type, QQuickItem* square, bool isCanMove);

    Sprite* _board = nullptr;
    bool isCustomBoard = false;
    PieceCanvas* _pieceSprites = nullptr;
    QQuickItem* _marks = nullptr;
    QQuickItem* _squares = nullptr;
    std::vector<QQuickItem*> _pieceTransform;
    bool _isActiveGame = false;
    bool _isTurned = false;
    QColor _frameColor = Qt::transparent;
};
