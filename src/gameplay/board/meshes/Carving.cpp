/*
 * Turns a solid, given as a distance function that is negative inside, into a mesh, and offers
 * distance functions from which such solids can be put together. Carve samples the solid at every
 * node of a grid; Build then walks the nodes in order, giving each crossed cell a vertex and
 * joining vertices into quads. A cell goes by the number of its lowest node, so nodes and cells
 * share one numbering.
 */
#include "gameplay/board/meshes/Carving.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace Carving {
namespace {

constexpr int Axes = 3;
constexpr int CellCorners = 8;

/// Samples a solid on a grid, puts a vertex into each cell that the surface crosses, and joins the four cells around
/// each grid edge that it crosses.
class SurfaceNet
{
public:
    SurfaceNet(const Solid& solid, QVector3D from, QVector3D to, float grain)
        : _solid(solid), _origin(from), _grain(grain)
    {
        for (int axis = 0; axis < Axes; ++axis) {
            // Rounded up so that the last node reaches `to`: a length of 1 at a grain of 0.3 gives
            // 4 + 1 = 5 nodes, the last at 1.2.
            _size[axis] = static_cast<int>(std::ceil((to[axis] - from[axis]) / grain)) + 1;
            // Sizes of 5, 4 and 3 give strides of 1, 5 and 20, and a last entry of 60, the number
            // of nodes.
            _stride[axis + 1] = _stride[axis] * _size[axis];
        }
        for (int node = 0; node < _stride[Axes]; ++node)
            _distances.push_back(solid(PlaceOf(node)));
        _vertexOfCell.resize(_distances.size());
    }

    Mesh Build()
    {
        for (int node = 0; node < _stride[Axes]; ++node) {
            const std::optional<QVector3D> crossing = StartsCell(node) ? CrossingIn(node) : std::nullopt;
            if (!crossing)
                continue;
            _vertexOfCell[node] = _mesh.NextIndex();
            _mesh.Vertices.push_back(VertexAt(*crossing));
            // The other cells around these edges have lower numbers, so the walk has already given
            // them their vertices.
            for (int axis = 0; axis < Axes; ++axis)
                JoinAround(node, axis);
        }
        return std::move(_mesh);
    }

private:
    int Coordinate(int node, int axis) const { return node / _stride[axis] % _size[axis]; }
    bool IsInside(int node) const { return _distances[node] < 0; }

    QVector3D PlaceOf(int node) const
    {
        return _origin +
               _grain * QVector3D(float(Coordinate(node, 0)), float(Coordinate(node, 1)), float(Coordinate(node, 2)));
    }

    bool StartsCell(int node) const
    {
        return std::ranges::all_of(std::array{0, 1, 2},
                                   [&](int axis) { return Coordinate(node, axis) + 1 < _size[axis]; });
    }

    /// The mean of the points at which the surface crosses the cell's edges.
    std::optional<QVector3D> CrossingIn(int cell) const
    {
        QVector3D sum;
        float count = 0;
        for (int corner = 0; corner < CellCorners; ++corner) {
            const int from =
                cell + (corner & 1) * _stride[0] + (corner >> 1 & 1) * _stride[1] + (corner >> 2) * _stride[2];
            for (int axis = 0; axis < Axes; ++axis) {
                const int to = from + _stride[axis];
                // A set bit means that the corner is the far end of this edge, so each of the
                // cell's 12 edges is looked at once.
                if ((corner >> axis & 1) || IsInside(from) == IsInside(to))
                    continue;
                // One distance is negative and the other is not, so the divisor is never zero: -1
                // and 3 give -1 / -4, a quarter of the way.
                const float share = _distances[from] / (_distances[from] - _distances[to]);
                sum += PlaceOf(from) + share * (PlaceOf(to) - PlaceOf(from));
                ++count;
            }
        }
        return count > 0 ? std::optional(sum / count) : std::nullopt;
    }

    Mesh::Vertex VertexAt(QVector3D place) const
    {
        QVector3D normal;
        for (int axis = 0; axis < Axes; ++axis) {
            QVector3D step;
            step[axis] = _grain / 2;
            // Distance grows outwards, and so points the normal out; its length does not matter,
            // as it is normalized below.
            normal[axis] = _solid(place + step) - _solid(place - step);
        }
        normal.normalize();

        // In a cut, a step away from one wall is a step towards another.
        constexpr float Probe = 0.05F;
        constexpr float Darkest = 0.15F;
        // If 0.05 outwards adds 0.05 to the distance, the openness is 1; if it adds only 0.01, it
        // is 0.2.
        const float clearance = (_solid(place + Probe * normal) - _solid(place)) / Probe;
        return {place, normal, std::clamp(clearance, Darkest, 1.0F)};
    }

    void JoinAround(int node, int axis)
    {
        const int across = (axis + 1) % Axes;
        const int along = (axis + 2) % Axes;
        if (IsInside(node) == IsInside(node + _stride[axis]) || Coordinate(node, across) == 0 ||
            Coordinate(node, along) == 0)
            return;
        // In order around the edge. An edge that enters the solid instead of leaving it needs the
        // opposite order, or its quad would face inwards.
        std::array cells{node, node - _stride[across], node - _stride[across] - _stride[along], node - _stride[along]};
        if (!IsInside(node))
            std::ranges::reverse(cells);
        _mesh.AddQuad(_vertexOfCell[cells[0]], _vertexOfCell[cells[1]], _vertexOfCell[cells[2]],
                      _vertexOfCell[cells[3]]);
    }

    // Only a reference, so the solid must outlive the net.
    const Solid& _solid;
    QVector3D _origin;
    float _grain;
    std::array<int, Axes> _size{};
    std::array<int, Axes + 1> _stride{1};
    std::vector<float> _distances;
    std::vector<std::uint32_t> _vertexOfCell;
    Mesh _mesh;
};

template <class Vector>
float NearestShare(Vector point, Vector from, Vector to)
{
    return std::clamp(Vector::dotProduct(point - from, to - from) / (to - from).lengthSquared(), 0.0F, 1.0F);
}

} // namespace

// The solid should end within the box: a surface that reaches the box's sides is left open there.
Mesh Carve(const Solid& solid, QVector3D boxFrom, QVector3D boxTo, float grain)
{
    return SurfaceNet(solid, boxFrom, boxTo, grain).Build();
}

float Polygon(QVector2D point, std::span<const QVector2D> corners)
{
    float nearest = std::numeric_limits<float>::max();
    bool isInside = false;
    // Starting from the last corner closes the outline; there must be at least one corner.
    QVector2D from = corners.back();
    for (const QVector2D to : corners) {
        const QVector2D edge = to - from;
        nearest = std::min(nearest, (point - from - NearestShare(point, from, to) * edge).lengthSquared());
        // Counts the edges to the right of the point, an odd number meaning inside. A level edge
        // never spans the height, so the division by edge.y() is not reached for it.
        const bool spansHeight = (from.y() > point.y()) != (to.y() > point.y());
        if (spansHeight && point.x() < from.x() + edge.x() * (point.y() - from.y()) / edge.y())
            isInside = !isInside;
        from = to;
    }
    return isInside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float Rod(QVector3D point, QVector3D from, QVector3D to, float fromRadius, float toRadius)
{
    const float share = NearestShare(point, from, to);
    return (point - from - share * (to - from)).length() - std::lerp(fromRadius, toRadius, share);
}

float Join(float a, float b, float rounding)
{
    // Beyond a difference of `rounding` this is the plain minimum. With both at 0.2 and a rounding
    // of 0.4 it is 0.2 - 0.1 = 0.1, which fills the crease.
    const float closeness = std::max(0.0F, 1 - std::abs(a - b) / rounding);
    return std::min(a, b) - closeness * closeness * rounding / 4;
}

} // namespace Carving
