/*
 * Makes six chessmen that share a foot, a stem and collars. Foot, Body and the collar functions
 * return outlines that continue one another, and each piece adds its own head before turning the
 * whole. The bishop's mitre, the horse and the king's cross are carved from distance functions and
 * added afterwards, sunk a little into the turned part so that the join is hidden. Heights build
 * on one another through `Neck` and `Rim`, while the offsets of added parts are plain numbers that
 * must be moved along with them.
 */
#include "gameplay/board/meshes/PieceMeshes.h"

#include "gameplay/board/meshes/Carving.h"
#include "gameplay/board/meshes/Lathe.h"
#include "gameplay/board/meshes/PieceParts.h"
#include "gameplay/board/meshes/Thinning.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <numeric>

using namespace Carving;
using namespace Lathe;
using namespace PieceParts;

namespace {

/// The weighted foot that all the pieces share: a plinth, a swelling and a bead. It is 0.62 of its radius high.
Outline Foot(float radius)
{
    Outline outline{{1, 0},       {0.99, 0.17}, {0.99, 0.17}, {0.91, 0.19},
                    {0.87, 0.36}, {0.67, 0.5},  {0.67, 0.5},  {0.6, 0.62}};
    // Height scales with the radius too, so a wider foot is also taller: at 0.28 it ends 0.168 out
    // and 0.174 high.
    for (Point& point : outline)
        point = {point.Radius * radius, point.Height * radius};
    return outline;
}

/// A foot with a stem that narrows to `neck`.
Outline Body(float radius, Point neck)
{
    const Outline foot = Foot(radius);
    // The pull point lies straight below the neck, so the stem arrives there upright. The curve
    // starts on the foot's last point, which doubles it and leaves a crease.
    return foot + Curve(foot.back(), {neck.Radius, std::lerp(foot.back().Height, neck.Height, 0.3F)}, neck, 3);
}

/// The thin disc on top of a stem.
Outline Collar(Point neck, float radius)
{
    // Starts on the neck itself: after Body that point is there twice, which separates the shading
    // of stem and collar.
    return {neck,
            {radius, neck.Height + 0.02F},
            {radius - 0.008F, neck.Height + 0.045F},
            {neck.Radius, neck.Height + 0.07F}};
}

/// A collar with a smaller bead above it, as the tall pieces wear. It is 0.12 high.
Outline DoubleCollar(Point neck, float radius)
{
    // Halfway between neck and collar: 0.135 for the bishop's 0.08 and 0.19.
    const float bead = std::midpoint(neck.Radius, radius);
    return Collar(neck, radius) +
           Outline{{bead, neck.Height + 0.075F}, {bead, neck.Height + 0.1F}, {neck.Radius, neck.Height + 0.12F}};
}

float Mitre(QVector3D point)
{
    const float head =
        Join(Sphere(point, {0, 0.15, 0}, 0.16F), Rod(point, {0, 0.17, 0}, {0, 0.36, 0}, 0.14F, 0.03F), 0.04F);
    // The slit runs down from the right shoulder towards the middle.
    const QVector2D fromEnd = point.toVector2D() - QVector2D(-0.005, 0.15);
    // Must have length 1, as it has here (0.36 + 0.64), for the dot product to be a distance along
    // the slit.
    const QVector2D upwards = QVector2D(0.6, 0.8);
    // Held at zero so that the slit has a rounded lower end; upwards it has no limit and leaves
    // the head. Depth is ignored, so it goes right through from front to back.
    const float along = std::max(0.0F, QVector2D::dotProduct(fromEnd, upwards));
    return Cut(head, (fromEnd - along * upwards).length() - 0.026F, 0.012F);
}

} // namespace

Mesh PieceMeshes::Pawn()
{
    constexpr Point Neck{0.075, 0.45};
    // The ball's arc begins 0.077 out and 0.512 high, just under the collar's top at 0.52.
    return Turn(Body(0.28F, Neck) + Collar(Neck, 0.165F) + Arc({0, 0.635}, 0.145F, -58, 90, 6));
}

Mesh PieceMeshes::Rook()
{
    constexpr Point Neck{0.165, 0.6};
    const Outline turret{Neck,         {0.205, 0.62}, {0.205, 0.65}, {0.25, 0.69}, {0.25, 0.69}, {0.255, 0.8},
                         {0.255, 0.8}, {0.17, 0.8},   {0.17, 0.8},   {0.16, 0.73}, {0.16, 0.73}, {0, 0.73}};
    // Leans outwards by 0.005 on both faces, carrying on the slight flare of the turret's rim.
    const Outline battlement{{0.255, 0.8}, {0.26, 0.9}, {0.26, 0.9}, {0.175, 0.9}, {0.175, 0.9}, {0.17, 0.8}};

    Mesh mesh = Turn(Body(0.33F, Neck) + turret);
    mesh.Add(PieceParts::Battlements(battlement, 6, 0.18F, 0.82F));
    return mesh;
}

Mesh PieceMeshes::Knight()
{
    const Outline saddle{{0.25, 0.17}, {0.275, 0.2}, {0.255, 0.235}, {0, 0.24}};
    Outline foot = Foot(0.33F);
    // Keeps the foot up to (0.87, 0.36) and drops the rest, which the saddle replaces. The count
    // depends on the order of the points in Foot.
    foot.resize(5);
    Mesh mesh = Turn(foot + saddle);
    mesh.Add(Thinned(Carve(Horse, {-0.36, 0.13, -0.24}, {0.44, 1.14, 0.24}, 0.03F), 1000));
    return mesh;
}

Mesh PieceMeshes::Bishop()
{
    constexpr Point Neck{0.08, 0.56};
    Mesh mesh = Turn(Body(0.32F, Neck) + DoubleCollar(Neck, 0.19F));
    // The turned outline ends as an open ring 0.08 wide at 0.68. The mitre reaches down to 0.65
    // and is wider than that ring where they meet, so it closes the hole.
    mesh.Add(Thinned(Carve(Mitre, {-0.22, -0.06, -0.22}, {0.22, 0.46, 0.22}, 0.03F), 320), {0, 0.66, 0});
    // The mitre's tip is at 0.66 + 0.39 = 1.05 and the ball starts at 1.027, so they overlap.
    mesh.Add(Ball(0.048F), {0, 1.075, 0});
    return mesh;
}

Mesh PieceMeshes::Queen()
{
    constexpr int Points = 8;
    constexpr Point Neck{0.09, 0.7};
    constexpr Point Rim{0.205, 1.07};
    const Outline cup =
        Curve({0.1, 0.82}, {0.11, 0.97}, Rim, 3) + Outline{Rim, {0.15, 1.05}, {0.15, 1.05}, {0.11, 1.12}, {0, 1.16}};

    Mesh mesh = Turn(Body(0.355F, Neck) + DoubleCollar(Neck, 0.215F) + cup);
    mesh.Add(Ball(0.055F), {0, 1.2, 0});

    // One point of the crown, built upright on the axis and raised to the rim once; the loop
    // copies it.
    Mesh point = Turn({{0.02, -0.08}, {0.062, -0.01}, {0.02, 0.06}});
    point.Add(Ball(0.036F), {0, 0.075, 0});
    for (Mesh::Vertex& vertex : point.Vertices)
        vertex.Position += {0, Rim.Height - 0.01F, 0};
    for (int index = 0; index < Points; ++index) {
        const float angle = qDegreesToRadians(360.0F / Points * (float(index) + 0.5F));
        const QVector3D outwards(std::sin(angle), 0, std::cos(angle));
        Mesh leaning = point;
        // The shift grows with height, so the point leans outwards: at the rim's height it is
        // 0.175, and 0.1 above that 0.23.
        for (Mesh::Vertex& vertex : leaning.Vertices)
            vertex.Position += outwards * (0.175F + 0.55F * (vertex.Position.y() - Rim.Height));
        mesh.Add(leaning);
    }
    return mesh;
}

Mesh PieceMeshes::King()
{
    constexpr Point Neck{0.1, 0.72};
    constexpr Point Rim{0.195, 1.08};
    const Outline head =
        Curve({0.11, 0.84}, {0.125, 0.98}, Rim, 3) + Outline{{0.19, 1.11},  {0.15, 1.125}, {0.15, 1.125}, {0.1, 1.165},
                                                             {0.06, 1.175}, {0.06, 1.175}, {0.065, 1.2},  {0, 1.21}};

    Mesh mesh = Turn(Body(0.365F, Neck) + DoubleCollar(Neck, 0.225F) + head);
    // The cross reaches 0.03 below its origin, to 1.15, well inside the head that ends at 1.21.
    mesh.Add(Thinned(Carve(Cross, {-0.2, -0.07, -0.08}, {0.2, 0.43, 0.08}, 0.024F), 480), {0, 1.18, 0});
    return mesh;
}
