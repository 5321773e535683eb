#include "gameplay/diagram/PieceCanvas.h"

#include "platform/ui/TintProvider.h"

#include <QPainter>

void PieceCanvas::SetSprites(Pictures sprites)
{
    if (sprites == _sprites)
        return;
    _sprites = std::move(sprites);
    update();
}

void PieceCanvas::paint(QPainter* painter)
{
    // Each picture is rendered at the size of a square and laid on whole pixels, which keeps the small ones sharp.
    const double pixelsPerPoint = painter->deviceTransform().m11();
    const double square = width() * pixelsPerPoint / FENHelper::BoardSide;
    const int pixels = qRound(square);
    if (pixels <= 0)
        return;
    painter->scale(1 / pixelsPerPoint, 1 / pixelsPerPoint);
    for (int index = 0; index < FENHelper::SquareCount; ++index) {
        const auto [row, column] = std::div(index, FENHelper::BoardSide);
        if (_sprites[index].isEmpty())
            continue;
        painter->drawPixmap(qRound(column * square), qRound(row * square),
                            TintProvider::Render(':' + _sprites[index].path(), {pixels, pixels}));
    }
}

#include "moc_PieceCanvas.cpp"
