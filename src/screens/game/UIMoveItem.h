#pragma once

#include "data/progress/MessageOnBoard.h"
#include "framework/base/BehaviourHelper.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// One row of the move history.
class UIMoveItem : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* lblCount MEMBER lblCount)
    Q_PROPERTY(Label* lblMove MEMBER lblMove)
    Q_PROPERTY(Sprite* imagePiece1 MEMBER imagePiece1)
    Q_PROPERTY(QQuickItem* objPiece2 MEMBER objPiece2)
    Q_PROPERTY(Sprite* imagePiece2 MEMBER imagePiece2)
    Q_PROPERTY(QQuickItem* back MEMBER back)
    Q_PROPERTY(QQuickItem* content MEMBER content)

public:
    void Init(int count, const MessageOnBoard& messageOnBoard);
    /// Leaves the row empty, as the cell of a side that did not move in this line of the list.
    void InitGap(GameTypeColor column);

private:
    Label* lblCount = nullptr;
    Label* lblMove = nullptr;
    /// The piece that moved, and the one that it captured.
    Sprite* imagePiece1 = nullptr;
    QQuickItem* objPiece2 = nullptr;
    Sprite* imagePiece2 = nullptr;
    /// Shaded on the rows of White's moves.
    QQuickItem* back = nullptr;
    QQuickItem* content = nullptr;
};
