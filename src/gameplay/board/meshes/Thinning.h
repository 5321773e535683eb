#pragma once

#include "gameplay/board/meshes/Mesh.h"

/// The mesh with about this many triangles, spent where its shape or its shading changes most. It must be closed,
/// with its vertices shared. Without a graphics card, a frame takes as long as it has triangles, however small.
Mesh Thinned(Mesh mesh, std::size_t triangles);
