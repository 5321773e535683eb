#pragma once

#include "gameplay/board/meshes/Mesh.h"

/// The six chessmen, measured in squares. Each stands on the origin, with y upwards; the knight looks along +x.
/// The numbers in these functions are drawings: change them while looking at the board.
namespace PieceMeshes {

Mesh Pawn();
Mesh Rook();
Mesh Knight();
Mesh Bishop();
Mesh Queen();
Mesh King();

} // namespace PieceMeshes
