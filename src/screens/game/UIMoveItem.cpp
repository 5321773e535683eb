#include "screens/game/UIMoveItem.h"

#include "framework/constants/Helpers.h"
#include "gameplay/themes/ThemesManager.h"

void UIMoveItem::Init(int count, const MessageOnBoard& messageOnBoard)
{
    lblCount->SetText(QString::number(count));
    lblMove->SetText(messageOnBoard.Move);
    // The row's number says nothing of the side after a castling, or when Black began: the piece does. The pictures
    // keep their own colours.
    back->setVisible(Helpers::GetSpriteColor(messageOnBoard.Piece) != GameTypeColor::Black);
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
