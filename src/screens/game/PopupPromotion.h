#pragma once

#include "framework/popups/PopupBase.h"
#include "gameplay/match/IPromotionPopup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// The choice of what a pawn becomes. However it is closed, it answers: with a queen unless another was picked.
class PopupPromotion : public PopupBase, public IPromotionPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* lblQueen MEMBER LblQueen)
    Q_PROPERTY(Label* lblRook MEMBER LblRook)
    Q_PROPERTY(Label* lblBishop MEMBER LblBishop)
    Q_PROPERTY(Label* lblKnight MEMBER LblKnight)
    Q_PROPERTY(Sprite* txQueen MEMBER TxQueen)
    Q_PROPERTY(Sprite* txRook MEMBER TxRook)
    Q_PROPERTY(Sprite* txBishop MEMBER TxBishop)
    Q_PROPERTY(Sprite* txKnight MEMBER TxKnight)
    Q_PROPERTY(QQuickItem* selectQueen MEMBER SelectQueen)
    Q_PROPERTY(QQuickItem* selectRook MEMBER SelectRook)
    Q_PROPERTY(QQuickItem* selectBishop MEMBER SelectBishop)
    Q_PROPERTY(QQuickItem* selectKnight MEMBER SelectKnight)
    /// The colour of the chosen piece's name.
    Q_PROPERTY(QColor selectColor MEMBER selectColor)

public:
    void Init(GameTypeColor color, Callback<GameRulesType> action) override;
    void Close() override;
    void CloseWithDarkAlpha() override;

protected:
    void FillUIElementsInfo() override;

private:
    /// One piece that may be chosen: its button's name, its picture, its name and its mark.
    struct Choice
    {
        GameRulesType Piece;
        const char* Button;
        Sprite* PopupPromotion::*Picture;
        Label* PopupPromotion::*Name;
        QQuickItem* PopupPromotion::*Mark;
    };
    static const std::array<Choice, 4> Choices;

    /// Marks the choice, `type`, and only it.
    void SetView();

    Label* LblQueen = nullptr;
    Label* LblRook = nullptr;
    Label* LblBishop = nullptr;
    Label* LblKnight = nullptr;
    Sprite* TxQueen = nullptr;
    Sprite* TxRook = nullptr;
    Sprite* TxBishop = nullptr;
    Sprite* TxKnight = nullptr;
    QQuickItem* SelectQueen = nullptr;
    QQuickItem* SelectRook = nullptr;
    QQuickItem* SelectBishop = nullptr;
    QQuickItem* SelectKnight = nullptr;
    QColor selectColor = Qt::white;

    GameRulesType type = GameRulesType::Queen;
    Callback<GameRulesType> _action;
};
