#pragma once

#include "framework/constants/GameEnums.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>
#include <span>

class QQuickItem;

/// Conversions between FEN text and the flat board. They know nothing of the rules.
namespace FENHelper {

inline constexpr int BoardSide = 8;
inline constexpr int SquareCount = BoardSide * BoardSide;

struct UIPiece
{
    /// The row from rank 8 as x and the column from file a as y. An empty square has (0, 0).
    QPoint Position;
    GameTypeEnum Type = GameTypeEnum::None;
};

using BoardState = std::array<UIPiece, SquareCount>;

/// The squares from a8 to h1, or from h1 to a8 with `revert`. Ranks that the text lacks are empty.
BoardState GetBoardState(const QString& fen, bool revert);
std::array<UIPiece, BoardSide> GetRowState(const QString& fenRow, int row);
/// The position on the editing board's squares, a8 first, with a slash after every rank and then "w KQkq - 0 1".
QString GetFEN(std::span<QQuickItem* const> squares);

/// A white pawn for a letter that names no piece.
GameTypeEnum GetTypePiece(QChar letter);
/// '-' for a type that is no piece.
QChar GetTypePiece(GameTypeEnum type);
/// 1 with White to move, otherwise -1.
int GetGameColor(const QString& fen);
/// The square in the same place when the board is turned: d7 for e2.
QString ConvertToOpponentSquare(const QString& square);
std::optional<UIPiece> GetPieceType(std::span<const UIPiece> pieces, int row, int col);
/// Whether nothing after the side to move could name an en-passant square.
bool DisablePassedPawn(const QString& fen);

} // namespace FENHelper
