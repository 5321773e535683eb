#include "screens/game/UIMoveItem.h"

#include "gameplay/themes/ThemesManager.h"

void UIMoveItem::Init(int count, const MessageOnBoard& messageOnBoard)
{
    lblCount->SetText(QString::number(count));
    lblMove->SetText(messageOnBoard.Move);
    back->setVisible(count % 2 == 1);
    // The pictures keep their own colours: the row's number says nothing of the side after a castling, or when Black
    // began.
    imagePiece1->SetSource(ThemesManager->GetPiece(messageOnBoard.Piece).Sprite);
    imagePiece2->SetSource(ThemesManager->GetPiece(messageOnBoard.BrokenPiece).Sprite);
    objPiece2->setVisible(messageOnBoard.BrokenPiece != GameTypeEnum::None);
}

#include "moc_UIMoveItem.cpp"
