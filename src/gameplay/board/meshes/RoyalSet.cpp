/*
 * Makes six chessmen in two colours, with bodies in the piece's own and bands, balls and other
 * ornaments in the trim. Five of them start from a Circlet and add their parts upwards from
 * CircletTop, while the pawn has a foot of its own. Trimmed colours a whole mesh, so it is applied
 * to a part before that part is added; Add then carries the trim over vertex by vertex. The knight
 * alone mixes colours within one part.
 */
#include "gameplay/board/meshes/Carving.h"
#include "gameplay/board/meshes/Lathe.h"
#include "gameplay/board/meshes/PieceParts.h"
#include "gameplay/board/meshes/PieceSets.h"
#include "gameplay/board/meshes/Thinning.h"

#include <QtMath>

using namespace Carving;
using namespace Lathe;

namespace {

/// The height of the gilt band that the pieces stand on.
constexpr float CircletTop = 0.16F;

/// A gilt band with rounded edges, closed over the top.
Mesh Circlet(float radius)
{
    // The upper corner is doubled to set off the flat top; the other points are shaded smoothly,
    // which rounds the side. At its widest the band is 0.01 more than `radius`.
    return Turn({{radius - 0.01F, 0},
                 {radius + 0.01F, 0.025F},
                 {radius + 0.01F, CircletTop - 0.025F},
                 {radius - 0.01F, CircletTop},
                 {radius - 0.01F, CircletTop},
                 {0, CircletTop}})
        .Trimmed();
}

/// A gilt ring around a body of this radius.
Mesh Band(float radius, float height, float thickness)
{
    // Open on the inside, so the body has to fill it. It stands out by 0.4 of its thickness: 0.02
    // for a band of 0.05.
    return Turn({{radius, height - thickness / 2},
                 {radius + thickness * 0.4F, height - thickness / 4},
                 {radius + thickness * 0.4F, height + thickness / 4},
                 {radius, height + thickness / 2}})
        .Trimmed();
}

} // namespace

Mesh PieceSets::Royal::Pawn()
{
    // A shield turned about its point, on a gilt foot.
    Mesh mesh = Turn({{0.2, 0}, {0.2, 0.05}, {0.2, 0.05}, {0.12, 0.08}, {0, 0.08}}).Trimmed();
    // The shield's point starts at 0.05, inside the foot that closes at 0.08. It is added after
    // the foot was trimmed and so keeps the piece's own colour.
    mesh.Add(Turn(Outline{{0.05, 0.05}} + Curve({0.05, 0.05}, {0.2, 0.16}, {0.21, 0.42}, 4) +
                  Outline{{0.21, 0.58}, {0.21, 0.58}} + Curve({0.21, 0.58}, {0.12, 0.58}, {0, 0.65}, 3)));
    // The shield is about 0.205 wide here, so the band's edges lie just under its surface and the
    // middle stands out at 0.22.
    mesh.Add(Band(0.2F, 0.38F, 0.05F));
    mesh.Add(PieceParts::Ball(0.06F).Trimmed(), {0, 0.71F, 0});
    return mesh;
}

Mesh PieceSets::Royal::Rook()
{
    const Outline battlement{{0.255, 0.82}, {0.255, 0.93}, {0.255, 0.93}, {0.17, 0.93}, {0.17, 0.93}, {0.17, 0.82}};
    Mesh mesh = Circlet(0.3F);
    mesh.Add(Turn({{0.23, CircletTop},
                   {0.23, CircletTop},
                   {0.2, 0.64},
                   {0.2, 0.64},
                   {0.255, 0.7},
                   {0.255, 0.7},
                   {0.255, 0.82},
                   {0.255, 0.82},
                   {0.17, 0.82},
                   {0.17, 0.82},
                   {0.17, 0.76},
                   {0.17, 0.76},
                   {0, 0.76}}));
    // Covers heights from 0.63 to 0.69, and with them the crease at 0.64 where the wall begins to
    // flare.
    mesh.Add(Band(0.215F, 0.66F, 0.06F));
    // Each merlon takes 0.6 of a 72 degree share, which is 43.2 degrees, and rests on the rim at
    // 0.82.
    mesh.Add(PieceParts::Battlements(battlement, 5, 0.2F, 0.8F));
    return mesh;
}

Mesh PieceSets::Royal::Knight()
{
    Mesh horse = Thinned(Carve(PieceParts::Horse, {-0.36, 0.13, -0.24}, {0.44, 1.14, 0.24}, 0.03F), 1000);
    // The mane is gilt, as in the picture; the colour fades over a facet or so.
    constexpr float Fade = 0.03F;
    // Mane measures in the coordinates the horse was carved in, so this must come before any
    // offset. On or inside the mane the trim is 1, at a distance of 0.015 it is 0.5, and from 0.03
    // on it is 0.
    for (Mesh::Vertex& vertex : horse.Vertices)
        vertex.Trim = std::clamp(1 - PieceParts::Mane(vertex.Position) / Fade, 0.0F, 1.0F);
    Mesh mesh = Circlet(0.31F);
    mesh.Add(horse);
    return mesh;
}

Mesh PieceSets::Royal::Bishop()
{
    Mesh mesh = Circlet(0.28F);
    mesh.Add(Turn(Outline{{0.2, CircletTop}} + Curve({0.2, CircletTop}, {0.27, 0.36}, {0.25, 0.56}, 4) +
                  Curve({0.25, 0.56}, {0.23, 0.86}, {0, 0.97}, 5)));
    // Its lower edge is at 0.165, just clear of the circlet's top.
    mesh.Add(Band(0.2F, CircletTop + 0.03F, 0.05F));
    mesh.Add(PieceParts::Ball(0.055F).Trimmed(), {0, 1.01F, 0});
    return mesh;
}

Mesh PieceSets::Royal::Queen()
{
    constexpr int Points = 7;
    constexpr Point Rim{0.33, 0.8};
    Mesh mesh = Circlet(0.31F);
    // From the rim the outline goes down inside to 0.66 and then climbs to a spike in the middle,
    // so the crown is hollow around it.
    mesh.Add(Turn({{0.25, CircletTop},
                   {0.25, CircletTop},
                   {Rim.Radius, Rim.Height},
                   {Rim.Radius, Rim.Height},
                   {0.28, Rim.Height + 0.02F},
                   {0.28, Rim.Height + 0.02F},
                   {0.1, 0.66},
                   {0.1, 0.66},
                   {0, 1.02}}));
    Mesh point = Turn({{0.03, -0.06}, {0.05, 0}, {0.012, 0.16}});
    for (int index = 0; index < Points; ++index) {
        const float angle = qDegreesToRadians(360.0F / Points * (float(index) + 0.5F));
        const QVector3D outwards(std::sin(angle), 0, std::cos(angle));
        Mesh leaning = point;
        // The lean is taken from the height before the lift: 0.3 out at the rim's level and 0.356
        // at the tip, 0.16 above it.
        for (Mesh::Vertex& vertex : leaning.Vertices)
            vertex.Position += outwards * (0.3F + 0.35F * vertex.Position.y()) + QVector3D(0, Rim.Height, 0);
        mesh.Add(leaning);
    }
    // The radius is the lean formula again, at a height of 0.18, which puts a pearl on each tip.
    // Change the two together, and keep the number of pearls equal to Points.
    mesh.Add(PieceParts::Pearls(Points, 0.3F + 0.35F * 0.18F, 0.042F).Trimmed(), {0, Rim.Height + 0.18F, 0});
    mesh.Add(PieceParts::Ball(0.05F).Trimmed(), {0, 1.05F, 0});
    return mesh;
}

Mesh PieceSets::Royal::King()
{
    Mesh mesh = Circlet(0.31F);
    // The body curls over at the top and dips to 0.74 on the axis, a hollow in which the ball
    // sits.
    mesh.Add(Turn(Outline{{0.25, CircletTop}} + Curve({0.25, CircletTop}, {0.42, 0.4}, {0.33, 0.64}, 4) +
                  Curve({0.33, 0.64}, {0.25, 0.8}, {0.1, 0.77}, 4) + Outline{{0, 0.74}}));
    mesh.Add(PieceParts::Ball(0.065F).Trimmed(), {0, 0.79F, 0});
    // The foot of the cross comes down to 0.77, inside the ball, whose top is at 0.855.
    mesh.Add(Thinned(Carve(PieceParts::Cross, {-0.2, -0.07, -0.08}, {0.2, 0.43, 0.08}, 0.024F), 480).Trimmed(),
             {0, 0.8F, 0});
    return mesh;
}
