#pragma once

#include "data/progress/LevelProgress.h"
#include "framework/navigation/UIBase.h"
#include "gameplay/diagram/UIBoard.h"
#include "gameplay/diagram/UIDragItem.h"
#include "platform/ui/Label.h"

/// The position editor: a board, a palette of pieces to drag onto it, and the way into a game of that position.
class UIBaseLevelCustom : public UIBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnBlackPieces MEMBER BtnBlackPieces)
    Q_PROPERTY(Button* btnWhitePieces MEMBER BtnWhitePieces)
    Q_PROPERTY(Button* btnClearPieces MEMBER BtnClearPieces)
    Q_PROPERTY(Button* btnDefaultPieces MEMBER BtnDefaultPieces)
    Q_PROPERTY(Button* btnPlayCustomGame MEMBER BtnPlayCustomGame)
    Q_PROPERTY(Button* btnShareCustomGame MEMBER BtnShareCustomGame)
    Q_PROPERTY(Button* btnSelectWhiteColor MEMBER BtnSelectWhiteColor)
    Q_PROPERTY(Button* btnSelectBlackColor MEMBER BtnSelectBlackColor)
    Q_PROPERTY(Button* btnDelete MEMBER BtnDelete)
    Q_PROPERTY(UIBoard* board MEMBER board)
    /// Its children are the palette's places: pawn, knight, bishop, rook, queen, white king and black king.
    Q_PROPERTY(QQuickItem* tablePieces MEMBER tablePieces)
    Q_PROPERTY(QQuickItem* piecePanel MEMBER piecePanel)
    Q_PROPERTY(QQuickItem* infoLabel MEMBER infoLabel)
    Q_PROPERTY(QQuickItem* imageInfo MEMBER _imageInfo)
    /// These take the palette's place while a saved level is selected.
    Q_PROPERTY(QQuickItem* infoPanel MEMBER infoPanel)
    Q_PROPERTY(Label* info1 MEMBER info_1)
    Q_PROPERTY(Label* info2 MEMBER info_2)
    Q_PROPERTY(Label* info3 MEMBER info_3)
    Q_PROPERTY(Label* info4 MEMBER info_4)

public:
    static constexpr int NewPosition = -1;

    void Back() override {}
    void UIUpdateView();
    /// Selects a saved level by its index among the custom levels, or NewPosition.
    void SetCurrentLevel(int index);
    /// The position on the board. White is always to move, and both sides may castle.
    QString Fen() const;

protected:
    void InitUIHandlers() override;
    void FillUIElementsInfo() override;

private:
    UIDragItem* AddPaletteItem(int place, GameRulesType kind, GameTypeColor color);
    void RestoreKings();
    void ShowKings(bool shown);
    void OnBtnWhitePieces() { SetPaletteColor(GameTypeColor::White); }
    void OnBtnBlackPieces() { SetPaletteColor(GameTypeColor::Black); }
    void SetPaletteColor(GameTypeColor color);
    /// The side that the player takes.
    void OnBtnSelectWhiteColor() { SetSide(GameTypeColor::White); }
    void OnBtnSelectBlackColor() { SetSide(GameTypeColor::Black); }
    void SetSide(GameTypeColor color);
    /// Empties the board, and gives the palette both its kings back.
    void OnBtnClearPieces();
    Routine ClearPieces(bool toStartPosition);
    void OnBtnDefaultPieces();
    void OnBtnShareCustomGame();
    void OnBtnPlayCustomGame();
    LevelData NewLevel() const;

    /// Null for NewPosition, or an index that has no saved level.
    static LevelProgressPtr SavedLevel(int index);
    /// The palette for a new position, or the panel of the saved level of that index.
    void SetViewCustomPanel(int index);
    void OnBtnDelete();

    Button* BtnBlackPieces = nullptr;
    Button* BtnWhitePieces = nullptr;
    Button* BtnClearPieces = nullptr;
    Button* BtnDefaultPieces = nullptr;
    Button* BtnPlayCustomGame = nullptr;
    Button* BtnShareCustomGame = nullptr;
    Button* BtnSelectWhiteColor = nullptr;
    Button* BtnSelectBlackColor = nullptr;
    Button* BtnDelete = nullptr;
    UIBoard* board = nullptr;
    QQuickItem* tablePieces = nullptr;
    QQuickItem* piecePanel = nullptr;
    QQuickItem* infoLabel = nullptr;
    QQuickItem* _imageInfo = nullptr;
    QQuickItem* infoPanel = nullptr;
    Label* info_1 = nullptr;
    Label* info_2 = nullptr;
    Label* info_3 = nullptr;
    Label* info_4 = nullptr;

    /// The palette's items but for the kings, which never change colour.
    std::vector<Ref<UIDragItem>> items;
    Ref<UIDragItem> currentWhiteKingPieces;
    Ref<UIDragItem> currentBlackKingPieces;
    GameTypeColor _colorPiece = GameTypeColor::White;
    int _currentLevel = NewPosition;
};
