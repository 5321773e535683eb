#pragma once

#include "gameplay/board/meshes/Mesh.h"

/// Turns outlines about the vertical axis.
namespace Lathe {

struct Point
{
    float Radius = 0;
    float Height = 0;
};

/// Runs up the outside and in over the top. A point given twice makes a crease; every other is shaded smoothly.
using Outline = std::vector<Point>;

Outline operator+(Outline lower, const Outline& upper);

/// Part of a circle about `centre`, in degrees from the outward direction: -90 is its bottom and 90 its top.
Outline Arc(Point centre, float radius, float fromDegrees, float toDegrees, int steps);

/// The curve from `from` to `to` that bends towards `pull`.
Outline Curve(Point from, Point pull, Point to, int steps);

Mesh Turn(const Outline& outline);

/// A slice of a turned ring, with flat ends. The outline must be convex.
Mesh TurnSector(const Outline& outline, float fromDegrees, float toDegrees);

} // namespace Lathe
