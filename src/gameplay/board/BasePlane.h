#pragma once

#include "gameplay/board/BaseBoardObject.h"

#include <map>
#include <optional>

/// The marks of one square, of which it shows one at most.
class BasePlane : public BaseBoardObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* hint MEMBER hint)
    Q_PROPERTY(QQuickItem* select MEMBER select)
    Q_PROPERTY(QQuickItem* hintPiece MEMBER hintPiece)
    Q_PROPERTY(Sprite* spriteCheck MEMBER spriteCheck)
    Q_PROPERTY(QQuickItem* ckeck MEMBER ckeck)
    Q_PROPERTY(QQuickItem* help MEMBER help)

public:
    enum class TypeViewPlane
    {
        Hint,      ///< An empty square that the selected piece may go to.
        Select,    ///< A square of the last move.
        HintPiece, ///< A piece that can be captured.
        Check,     ///< A king in check.
        Help       ///< A square of the hint.
    };

    /// With `engineStep` only HintPiece shows, as a red threat; without it that mark is green.
    /// Both forms throw std::out_of_range for an unknown type.
    void SetView(TypeViewPlane type, bool engineStep);
    /// Help is shown by the mark of HintPiece here.
    void SetView(TypeViewPlane type, const QColor& color);
    void ClearView();
    static void SetColorPlane(QQuickItem* mark, const QColor& color);

    /// What was asked for last, so that another board can repeat it.
    std::optional<TypeViewPlane> TypeView;
    std::optional<QColor> ColorView;

    QQuickItem* hint = nullptr;
    QQuickItem* select = nullptr;
    QQuickItem* hintPiece = nullptr;
    Sprite* spriteCheck = nullptr;
    QQuickItem* ckeck = nullptr;
    QQuickItem* help = nullptr;

private:
    bool HasMarks() const { return hint && select && hintPiece && ckeck; }
    QQuickItem* MarkOf(TypeViewPlane type) const;
    void ShowOnly(const QQuickItem* shown);
};

/// The squares of a match's board, by the names "plane_a1" to "plane_h8". The names are those of White's side, also
/// when the board is turned.
using HintPlanes = std::map<QString, Ref<BasePlane>>;
