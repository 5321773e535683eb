#pragma once

#include "chess/rules/Square.h"

#include <QString>

/// The object names by which a match finds things on its board.
namespace BoardNames {

inline constexpr char SelectionMarker[] = "DragParticle";
/// A piece that only stays to play its capture effect.
inline constexpr char CapturedPiece[] = "captured";

/// Named from White's side, however the board is turned.
inline QString Plane(Rules::Square square)
{
    return QString::fromStdString("plane_" + c0_convE777(square));
}

/// Named after the square of the rules that it stands on.
inline QString Piece(Rules::Square square)
{
    return QString::fromStdString("piece_" + c0_convE777(square));
}

/// The square in the name of a plane or a piece.
inline std::optional<Rules::Square> SquareOf(const QString& name)
{
    return Rules::c0_convH888(name.section('_', 1).toStdString());
}

} // namespace BoardNames
