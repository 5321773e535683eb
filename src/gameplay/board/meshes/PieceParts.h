#pragma once

#include "gameplay/board/meshes/Lathe.h"
#include "gameplay/board/meshes/Mesh.h"

/// Parts that more than one piece set is made of, measured in squares as the pieces are.
namespace PieceParts {

Mesh Ball(float radius);
/// Balls spread evenly around a circle on the ground, the first half a step round from +z.
Mesh Pearls(int count, float circle, float radius);

/// A rook's crown: `count` merlons of this outline evenly round the axis, each from `from` to `to` of its share of
/// the turn.
Mesh Battlements(const Lathe::Outline& merlon, int count, float from, float to);

/// The distance to a ball's surface, negative inside.
float Sphere(QVector3D point, QVector3D centre, float radius);

/// The king's cross with flared arms, standing on the origin and facing along z.
float Cross(QVector3D point);

/// The knight's horse above its foot, looking along +x, and the mane alone.
float Horse(QVector3D point);
float Mane(QVector3D point);

} // namespace PieceParts
