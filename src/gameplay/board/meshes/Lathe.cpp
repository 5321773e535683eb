/*
 * Builds meshes by swinging an outline of radius and height points about the y axis. Sweep does
 * the main work: it makes a ring of vertices for each outline point and stitches it to the ring
 * before. Turn asks it for a whole circle, TurnSector for a slice that is then closed with two
 * flat ends. Arc, Curve and operator+ prepare the outlines that go in.
 */
#include "gameplay/board/meshes/Lathe.h"

#include <QVector2D>
#include <QtMath>

#include <algorithm>

namespace Lathe {
namespace {

constexpr float FullTurn = 360;

QVector2D AsVector(Point point)
{
    return {point.Radius, point.Height};
}

// Degrees run from +z at 0 to +x at 90. Normals go through the same formula as positions, so they
// turn together.
QVector3D Swing(QVector2D point, float degrees)
{
    const float angle = qDegreesToRadians(degrees);
    return {point.x() * std::sin(angle), point.y(), point.x() * std::cos(angle)};
}

/// The directions in which the outline reaches a point and leaves it; zero at an end and across a crease.
std::pair<QVector2D, QVector2D> DirectionsAt(const Outline& outline, std::size_t index)
{
    // The index is held at both ends, so an end point is compared with itself. A zero length
    // normalizes to a null vector, which Sweep tests for.
    const QVector2D before = AsVector(outline[index == 0 ? 0 : index - 1]);
    const QVector2D here = AsVector(outline[index]);
    const QVector2D after = AsVector(outline[std::min(index + 1, outline.size() - 1)]);
    return {(here - before).normalized(), (after - here).normalized()};
}

/// Wood that stands out just above a point keeps the light from it.
float OpennessAt(const Outline& outline, Point point)
{
    constexpr float Reach = 0.2F;
    constexpr float Darkest = 0.45F;
    float cover = 0;
    for (const Point& other : outline) {
        const float above = other.Height - point.Height;
        // A point 0.1 higher and 0.04 further out gives 0.04 / 0.2 * 2 * 0.5 = 0.2, hence an
        // openness of 0.8.
        if (above > 0 && above < Reach)
            cover = std::max(cover, (other.Radius - point.Radius) / Reach * 2 * (1 - above / Reach));
    }
    return std::max(Darkest, 1 - cover);
}

/// The vertices that one point of an outline is swung into.
struct Ring
{
    std::uint32_t First = 0;
    std::uint32_t Segments = 0;
};

/// The fewest straight segments that pass for an arc: a stem needs half as many as a foot.
std::uint32_t SegmentsFor(float radius, float degrees)
{
    constexpr float GreatestGap = 0.0065F;
    constexpr float SmallestRadius = 0.03F;
    // A chord strays from its arc by radius * (1 - cos(step / 2)); this finds the step where that
    // equals GreatestGap. A full turn gets 14 segments at radius 0.25 and 5 on the axis, where the
    // lower bound prevents a division by zero.
    const float step = 2 * std::acos(1 - GreatestGap / std::max(radius, SmallestRadius));
    return static_cast<std::uint32_t>(std::ceil(qDegreesToRadians(degrees) / step));
}

/// Joins two rings with triangles, always stepping along the one that lags.
void Stitch(Mesh& mesh, Ring lower, Ring upper)
{
    for (std::uint32_t below = 0, above = 0; below < lower.Segments || above < upper.Segments;) {
        mesh.Indices.insert(mesh.Indices.end(), {upper.First + above, lower.First + below});
        // Compares the middles of the two next steps, multiplied out to stay in integers. A ring
        // that has reached its end never lags, so neither index overruns. With 4 segments below
        // and 2 above, this makes 6 triangles.
        const bool lowerLags = (2 * below + 1) * upper.Segments <= (2 * above + 1) * lower.Segments;
        mesh.Indices.push_back(lowerLags ? lower.First + ++below : upper.First + ++above);
    }
}

Mesh Sweep(const Outline& outline, float fromDegrees, float toDegrees)
{
    Mesh mesh;
    Ring previous;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const auto [in, out] = DirectionsAt(outline, index);
        // At a doubled point one direction is null, so each copy takes the slope of its own side
        // and the edge stays sharp.
        const QVector2D tangent = (in + out).normalized();
        const float openness = OpennessAt(outline, outline[index]);
        const Ring ring{mesh.NextIndex(), SegmentsFor(outline[index].Radius, toDegrees - fromDegrees)};
        for (std::uint32_t step = 0; step <= ring.Segments; ++step) {
            const float degrees = std::lerp(fromDegrees, toDegrees, float(step) / float(ring.Segments));
            mesh.Vertices.push_back(
                {Swing(AsVector(outline[index]), degrees), Swing({tangent.y(), -tangent.x()}, degrees), openness});
        }
        // Null at the first point, which has no ring before it, and at the second of a doubled
        // pair, where there is no gap to fill.
        if (!in.isNull())
            Stitch(mesh, previous, ring);
        previous = ring;
    }
    return mesh;
}

/// `facing` is 1 for the end that looks towards greater angles, and -1 for the other.
Mesh FlatEnd(const Outline& outline, float degrees, int facing)
{
    constexpr float Openness = 0.7F;
    Mesh mesh;
    const QVector3D normal = Swing({float(facing), 0}, degrees + FullTurn / 4);
    for (const Point& point : outline)
        mesh.Vertices.push_back({Swing(AsVector(point), degrees), normal, Openness});
    // A fan from the first point, hence the need for a convex outline. The other two corners swap
    // with `facing` to keep the winding.
    for (std::uint32_t index = 2; index < outline.size(); ++index)
        mesh.Indices.insert(mesh.Indices.end(), {0, facing > 0 ? index : index - 1, facing > 0 ? index - 1 : index});
    return mesh;
}

} // namespace

Outline operator+(Outline lower, const Outline& upper)
{
    lower.insert(lower.end(), upper.begin(), upper.end());
    return lower;
}

// Gives steps + 1 points, both ends included, so `steps` must be above zero.
Outline Arc(Point centre, float radius, float fromDegrees, float toDegrees, int steps)
{
    Outline outline;
    for (int step = 0; step <= steps; ++step) {
        const float angle = qDegreesToRadians(std::lerp(fromDegrees, toDegrees, float(step) / float(steps)));
        outline.push_back({centre.Radius + radius * std::cos(angle), centre.Height + radius * std::sin(angle)});
    }
    return outline;
}

// A quadratic Bézier curve: it leaves `from` heading for `pull` and reaches `to` from that
// direction.
Outline Curve(Point from, Point pull, Point to, int steps)
{
    Outline outline;
    for (int step = 0; step <= steps; ++step) {
        const float t = float(step) / float(steps);
        const QVector2D point =
            (1 - t) * (1 - t) * AsVector(from) + 2 * t * (1 - t) * AsVector(pull) + t * t * AsVector(to);
        outline.push_back({point.x(), point.y()});
    }
    return outline;
}

Mesh Turn(const Outline& outline)
{
    return Sweep(outline, 0, FullTurn);
}

Mesh TurnSector(const Outline& outline, float fromDegrees, float toDegrees)
{
    Mesh mesh = Sweep(outline, fromDegrees, toDegrees);
    mesh.Add(FlatEnd(outline, fromDegrees, -1));
    mesh.Add(FlatEnd(outline, toDegrees, 1));
    return mesh;
}

} // namespace Lathe
