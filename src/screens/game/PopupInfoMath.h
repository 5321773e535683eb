/*
 * Declares the popup that lists a match's moves and offers its themes. The QML side supplies the
 * grids, labels, buttons and item templates through the properties, and the code fills the grids
 * from those templates.
 */
#pragma once

#include "framework/popups/PopupBase.h"
#include "gameplay/themes/ThemeItem.h"

#include <QQmlComponent>

/// The match's moves and position, and the themes, which can be changed or unlocked without leaving the match.
class PopupInfoMath : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* grid MEMBER grid)
    Q_PROPERTY(QQuickItem* gridBoard MEMBER gridBoard)
    Q_PROPERTY(QQuickItem* gridPiece MEMBER gridPiece)
    Q_PROPERTY(QQuickItem* noInfos MEMBER noInfos)
    Q_PROPERTY(Label* lblFen MEMBER lblFen)
    Q_PROPERTY(Button* btnShare MEMBER btnShare)
    Q_PROPERTY(Button* btnCopy MEMBER btnCopy)
    Q_PROPERTY(QQmlComponent* item MEMBER item)
    Q_PROPERTY(QQmlComponent* piece MEMBER piece)

protected:
    void InitUIHandlers() override;
    void FillUIElementsInfo() override;

private:
    void GenerateThemePieceItems();
    void GenerateThemeItems();
    // Answers the manager's event, while SelectBoardTheme answers the player's click.
    void ThemesManagerOnOnChangeThemesBoard();
    void FillPieceItems();
    void MarkBoardItems();
    void MarkPieceItems();
    void SelectBoardTheme(int id);
    void SelectPieceTheme(int id);
    // The id counts among piece themes or board themes, as isPiece says.
    void OfferTheme(int id, bool isPiece);
    void CreateHistoryMoves();
    void CopyClickCommand();
    void ShareClickCommand();

    // The parent of the move cells, which are laid out in pairs of White and Black.
    QQuickItem* grid = nullptr;
    QQuickItem* gridBoard = nullptr;
    QQuickItem* gridPiece = nullptr;
    QQuickItem* noInfos = nullptr;
    Label* lblFen = nullptr;
    Button* btnShare = nullptr;
    Button* btnCopy = nullptr;
    // The template of a board theme's item; the one below serves the piece themes.
    QQmlComponent* item = nullptr;
    QQmlComponent* piece = nullptr;

    /// By theme id.
    std::vector<ThemeItem*> themeItemsBoard;
    // Also by theme id: FillPieceItems passes the index on as the id.
    std::vector<ThemeItemPieces*> themeItemsPiece;
};
