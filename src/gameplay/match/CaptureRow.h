#pragma once

#include "framework/constants/GameEnums.h"
#include "platform/engine/Lifetime.h"
#include "platform/ui/Sprite.h"

#include <map>

class QQmlComponent;

/// The icons of one kind of piece in a row of captures.
class PieceView
{
public:
    /// An icon that it holds already is not added twice.
    void AddObject(Sprite* icon);
    /// Destroys the first icon, and answers whether any remain.
    bool RemoveObject();
    void SetSpritePiece(const QUrl& sprite) const;

private:
    std::vector<Ref<Sprite>> _icons;
};

/// The pieces that one side has captured, shown as white icons in a row of the scene. It works on the fields that the
/// record keeps for that side.
class CaptureRow
{
public:
    /// The icons of the row by white kind.
    using Views = std::map<GameTypeEnum, PieceView>;

    /// `pieceView` is the template of an icon.
    CaptureRow(Ref<QObject>& grid, Ref<QObject>& scrollView, Views& views, QQmlComponent* pieceView)
        : _grid(grid), _scrollView(scrollView), _views(views), _pieceView(pieceView)
    {}

    /// Looks for the row and the view that scrolls it, and answers whether the scene has the row.
    bool Find(const QString& rowName, const QString& scrollViewName);

    void Add(GameTypeEnum whiteKind);
    /// Answers false when the row has no such piece.
    bool RemoveOne(GameTypeEnum whiteKind);
    void Clear();
    /// Draws the icons in the chosen piece theme.
    void Restyle() const;
    void ScrollToStart() const;
    /// Places the icons now rather than when the frame is drawn.
    void Relayout() const;

private:
    Ref<QObject>& _grid;
    Ref<QObject>& _scrollView;
    Views& _views;
    QQmlComponent* _pieceView;
};
