#pragma once

#include "gameplay/board/meshes/Mesh.h"

#include <QString>

/// The chessmen of every piece set in the round, each shaped after its set's drawings and measured as PieceMeshes are.
/// Where a set has a second colour, such as gilding, its vertices say so in `Trim`.
namespace PieceSets {

/// "classic", "modern", "royal" or "token", as the set's pictures are filed, and "pawn" … "king". A set without a
/// solid form of its own has the classic one.
Mesh Of(const QString& set, const QString& shape);

/// Turned and sawn shapes on a plinth, as plain as the pictures.
namespace Modern {
Mesh Pawn();
Mesh Rook();
Mesh Knight();
Mesh Bishop();
Mesh Queen();
Mesh King();
} // namespace Modern

/// Crowns and shields on gilt circlets.
namespace Royal {
Mesh Pawn();
Mesh Rook();
Mesh Knight();
Mesh Bishop();
Mesh Queen();
Mesh King();
} // namespace Royal

/// Draughtsmen, each with a small modern piece standing on it in the trim colour.
namespace Token {
Mesh Pawn();
Mesh Rook();
Mesh Knight();
Mesh Bishop();
Mesh Queen();
Mesh King();
} // namespace Token

} // namespace PieceSets
