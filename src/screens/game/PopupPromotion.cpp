/*
 * Lets the player pick the piece for a promotion and passes it to the callback given to Init. One
 * table ties each piece to its button, picture, name and mark, and the loops here work from it. A
 * click changes the choice and redraws the marks, while the answer is sent on closing.
 */
#include "screens/game/PopupPromotion.h"

#include "framework/constants/Helpers.h"
#include "gameplay/themes/ThemesManager.h"

// Pointers to members let one constant table serve any instance of the popup; each is applied to
// the object at hand.
const std::array<PopupPromotion::Choice, 4> PopupPromotion::Choices{
    Choice{GameRulesType::Queen, "BtnQueen", &PopupPromotion::TxQueen, &PopupPromotion::LblQueen,
           &PopupPromotion::SelectQueen},
    Choice{GameRulesType::Rook, "BtnRook", &PopupPromotion::TxRook, &PopupPromotion::LblRook,
           &PopupPromotion::SelectRook},
    Choice{GameRulesType::Bishop, "BtnBishop", &PopupPromotion::TxBishop, &PopupPromotion::LblBishop,
           &PopupPromotion::SelectBishop},
    Choice{GameRulesType::Knight, "BtnKnight", &PopupPromotion::TxKnight, &PopupPromotion::LblKnight,
           &PopupPromotion::SelectKnight},
};

void PopupPromotion::Init(GameTypeColor color, Callback<GameRulesType> action)
{
    // Stored before the colour is looked at, so the answer has a receiver even when None leaves
    // the pictures as they are.
    _action = std::move(action);
    if (color == GameTypeColor::None)
        return;
    for (const Choice& choice : Choices)
        (this->*choice.Picture)
            ->SetSource(ThemesManager->GetPiece(Helpers::GetGameRulesType(color, choice.Piece)).Sprite);
}

void PopupPromotion::FillUIElementsInfo()
{
    type = GameRulesType::Queen;
    SetView();
    for (const Choice& choice : Choices) {
        // The piece is copied into the handler, which outlives the loop.
        AddCommand(QString(choice.Button), {this, [this, piece = choice.Piece] {
                                                type = piece;
                                                SetView();
                                            }});
    }
    AddCommand(QString("BtnSave"), {this, &PopupPromotion::Close});
}

void PopupPromotion::SetView()
{
    for (const Choice& choice : Choices) {
        const bool isChosen = choice.Piece == type;
        (this->*choice.Name)->SetColor(isChosen ? selectColor : QColor(Qt::white));
        (this->*choice.Mark)->setVisible(isChosen);
    }
}

void PopupPromotion::Close()
{
    // The answer goes out before the popup starts to close. CloseWithDarkAlpha does the same, so
    // both ways out report the choice.
    _action(type);
    PopupBase::Close();
}

void PopupPromotion::CloseWithDarkAlpha()
{
    _action(type);
    PopupBase::CloseWithDarkAlpha();
}

#include "moc_PopupPromotion.cpp"
