#pragma once

#include "gameplay/board/meshes/Mesh.h"

#include <QVector2D>

#include <functional>
#include <span>

/// Shapes that no lathe can make. A solid is given by the distance from any point to its surface, negative inside.
namespace Carving {

using Solid = std::function<float(QVector3D)>;

/// The surface of a solid that lies well inside the box, in facets about `grain` wide.
Mesh Carve(const Solid& solid, QVector3D boxFrom, QVector3D boxTo, float grain);

/// The distance to a closed outline in a plane.
float Polygon(QVector2D point, std::span<const QVector2D> corners);

/// The distance to a rod whose radius changes from one end to the other.
float Rod(QVector3D point, QVector3D from, QVector3D to, float fromRadius, float toRadius);

/// What is in either solid, with the seam rounded over this width.
float Join(float a, float b, float rounding);

/// What is in both solids.
inline float Overlap(float a, float b, float rounding)
{
    return -Join(-a, -b, rounding);
}

inline float Cut(float solid, float removed, float rounding)
{
    return Overlap(solid, -removed, rounding);
}

} // namespace Carving
