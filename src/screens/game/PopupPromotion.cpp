#include "screens/game/PopupPromotion.h"

#include "framework/constants/Helpers.h"
#include "gameplay/themes/ThemesManager.h"

namespace {

struct Choice
{
    GameRulesType Piece;
    const char* Button;
};

constexpr std::array Choices{Choice{GameRulesType::Queen, "BtnQueen"}, Choice{GameRulesType::Rook, "BtnRook"},
                             Choice{GameRulesType::Bishop, "BtnBishop"}, Choice{GameRulesType::Knight, "BtnKnight"}};

} // namespace

void PopupPromotion::Init(GameTypeColor color, Callback<GameRulesType> action)
{
    _action = std::move(action);
    if (color == GameTypeColor::None)
        return;
    for (const auto& [piece, button] : Choices)
        _pictures[button] = ThemesManager->GetPiece(Helpers::GetGameRulesType(color, piece)).Sprite;
    Q_EMIT changed();
}

void PopupPromotion::FillUIElementsInfo()
{
    _type = GameRulesType::Queen;
    SetView();
    for (const Choice& choice : Choices) {
        AddCommand(QString(choice.Button), {this, [this, choice] {
                                                _type = choice.Piece;
                                                SetView();
                                            }});
    }
    AddCommand(QString("BtnSave"), {this, &PopupPromotion::Close});
}

void PopupPromotion::SetView()
{
    _chosen = std::ranges::find(Choices, _type, &Choice::Piece)->Button;
    Q_EMIT changed();
}

void PopupPromotion::Close()
{
    _action(_type);
    PopupBase::Close();
}

void PopupPromotion::CloseWithDarkAlpha()
{
    _action(_type);
    PopupBase::CloseWithDarkAlpha();
}

#include "moc_PopupPromotion.cpp"
