#include "screens/game/UIMoveItem.h"

#include "gameplay/themes/ThemesManager.h"

namespace {

/// A picture tinted white keeps its own colours, as under a white light; tinted black it is a black shape.
const QColor White = Qt::transparent;
const QColor Black = Qt::black;

} // namespace

void UIMoveItem::Init(int count, const MessageOnBoard& messageOnBoard)
{
    lblCount->SetText(QString::number(count));
    lblMove->SetText(messageOnBoard.Move);
    // Odd rows are the first side's and even rows the second's, which shows its mover in black and the piece that it
    // took in white, on no background.
    const bool isOdd = count % 2 == 1;
    imagePiece1->SetTint(isOdd ? White : Black);
    imagePiece2->SetTint(isOdd ? Black : White);
    back->setVisible(isOdd);
    imagePiece1->SetSource(ThemesManager->GetPiece(messageOnBoard.Piece).Sprite);
    imagePiece2->SetSource(ThemesManager->GetPiece(messageOnBoard.BrokenPiece).Sprite);
    objPiece2->setVisible(messageOnBoard.BrokenPiece != GameTypeEnum::None);
}

void UIMoveItem::InitGap(GameTypeColor column)
{
    content->setVisible(false);
    back->setVisible(column == GameTypeColor::White);
}

#include "moc_UIMoveItem.cpp"
