#pragma once

#include "gameplay/diagram/FENHelper.h"

#include <QQuickPaintedItem>
#include <QUrl>

/// The pieces of a picture board, painted on one texture. A list shows many boards, and would stutter if each of them
/// were 64 items.
class PieceCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// A picture for each square from the top left, row by row; an empty address for an empty square.
    using Pictures = std::array<QUrl, FENHelper::SquareCount>;

    using QQuickPaintedItem::QQuickPaintedItem;

    const Pictures& Sprites() const { return _sprites; }
    void SetSprites(Pictures sprites);

    void paint(QPainter* painter) override;

private:
    Pictures _sprites;
};
