#include "screens/game/UIMoveItem.h"

#include "framework/constants/Helpers.h"
#include "gameplay/themes/ThemesManager.h"

namespace {

/// A picture tinted white keeps its own colours, as under a white light; tinted black it is a black shape.
const QColor White = Qt::transparent;
const QColor Black = Qt::black;

} // namespace

void UIMoveItem::Init(int count, const MessageOnBoard& messageOnBoard)
{
    lblCount->SetText(QString::number(count));
    lblMove->SetText(messageOnBoard.Move());
    // White's rows show its mover in its own colours and the piece that it took in black, on the shaded background;
    // Black's the other way round, on none. While the sides take turns from White that is the parity of the count,
    // but after a castling's second entry, or when Black begins, the count would paint a side's pieces in the other's
    // colour: the piece that moved tells the side.
    const bool isWhite = Helpers::GetSpriteColor(messageOnBoard.Piece()) != GameTypeColor::Black;
    imagePiece1->SetTint(isWhite ? White : Black);
    imagePiece2->SetTint(isWhite ? Black : White);
    back->setVisible(isWhite);
    imagePiece1->SetSource(ThemesManager->GetPiece(messageOnBoard.Piece()).Sprite);
    imagePiece2->SetSource(ThemesManager->GetPiece(messageOnBoard.BrokenPiece).Sprite);
    objPiece2->setVisible(messageOnBoard.BrokenPiece != GameTypeEnum::None);
}

void UIMoveItem::InitGap(GameTypeColor column)
{
    content->setVisible(false);
    back->setVisible(column == GameTypeColor::White);
}

#include "moc_UIMoveItem.cpp"
