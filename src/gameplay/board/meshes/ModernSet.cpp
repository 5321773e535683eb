/*
 * Makes six plain chessmen, mostly by joining outlines from the bottom up and turning them in one
 * go. The outlines start with Plinth, and Fold doubles a point wherever two surfaces should meet
 * at a sharp edge. What cannot be turned, the horse and the king's cross, is described as a
 * distance function, carved within a box, thinned and added to the turned mesh. The boxes have to
 * leave a margin round their solids, so a change to a profile may need a change to its box.
 */
#include "gameplay/board/meshes/Carving.h"
#include "gameplay/board/meshes/Lathe.h"
#include "gameplay/board/meshes/PieceParts.h"
#include "gameplay/board/meshes/PieceSets.h"
#include "gameplay/board/meshes/Thinning.h"

#include <array>

using namespace Carving;
using namespace Lathe;

namespace {

/// The height of the plinth that every modern piece stands on.
constexpr float PlinthTop = 0.11F;

/// A low drum with a bevelled top edge. The outline goes on from its top, `radius` - 0.02 out.
Outline Plinth(float radius)
{
    // Both upper corners are doubled, so the wall, the bevel and whatever follows are shaded
    // apart. A Fold at PlinthTop with a smaller radius continues it as a flat ledge.
    return {{radius, 0}, {radius, 0.09F}, {radius, 0.09F}, {radius - 0.02F, PlinthTop}, {radius - 0.02F, PlinthTop}};
}

/// A point on the outline where the surface folds.
Outline Fold(float radius, float height)
{
    return {{radius, height}, {radius, height}};
}

/// The knight's profile in the picture's units, 100 to a square, with the muzzle to the left and the plinth at 80.
constexpr std::array<QVector2D, 12> KnightPicture{{{29, 80},
                                                   {50, 46},
                                                   {38, 48},
                                                   {27, 56},
                                                   {16, 45},
                                                   {37, 21},
                                                   {38, 10},
                                                   {50, 19},
                                                   {62.7, 24.7},
                                                   {70.9, 37.1},
                                                   {74.3, 55.7},
                                                   {73, 80}}};
/// The picture's units stretched upwards: a piece in the round stands taller than its picture.
constexpr float KnightRise = 0.014F;

QVector2D FromKnightPicture(QVector2D point)
{
    return {(50 - point.x()) / 100, PlinthTop + (80 - point.y()) * KnightRise};
}

float SawnHorse(QVector3D point)
{
    // Converted on the first call and then kept, because carving calls this function for a great
    // many points.
    static const std::array<QVector2D, KnightPicture.size()> Profile = [] {
        std::array<QVector2D, KnightPicture.size()> profile;
        std::ranges::transform(KnightPicture, profile.begin(), FromKnightPicture);
        return profile;
    }();
    constexpr float HalfThickness = 0.1F;
    // Taking z without its sign lets one ball stand for both eyes. It is centred on the side face,
    // so about half of it bites into the wood, 0.032 deep.
    const float eye = PieceParts::Sphere(
        {point.x(), point.y(), std::abs(point.z())},
        {FromKnightPicture({38.5, 33}).x(), FromKnightPicture({38.5, 33}).y(), HalfThickness}, 0.032F);
    const float block = Overlap(Polygon(point.toVector2D(), Profile), std::abs(point.z()) - HalfThickness, 0.02F);
    return Cut(block, eye, 0.008F);
}

/// A cross of square arms, standing on the origin.
float BlockCross(QVector3D point)
{
    // One half, mirrored.
    static constexpr std::array<QVector2D, 8> Half{{{-0.06, 0},
                                                    {0.055, 0},
                                                    {0.055, 0.15},
                                                    {0.155, 0.15},
                                                    {0.155, 0.255},
                                                    {0.055, 0.255},
                                                    {0.055, 0.4},
                                                    {-0.06, 0.4}}};
    // The half outline runs past the mirror line to x = -0.06. A point in the middle is then
    // nearer to the real edge at 0.055 than to that false one, so the false edge does not show up
    // in the distance.
    return Overlap(Polygon({std::abs(point.x()), point.y()}, Half), std::abs(point.z()) - 0.055F, 0.012F);
}

} // namespace

// The ball springs from the top of the disc: at -68 degrees the arc is 0.14 * cos(68) = 0.052 out
// and 0.66 - 0.13 = 0.53 high, the height of the last Fold. Moving the disc or the ball means
// finding that angle again.
Mesh PieceSets::Modern::Pawn()
{
    return Turn(Plinth(0.25F) + Fold(0.16F, PlinthTop) + Fold(0.045F, 0.47F) + Fold(0.15F, 0.47F) + Fold(0.15F, 0.53F) +
                Arc({0, 0.66F}, 0.14F, -68, 90, 6));
}

Mesh PieceSets::Modern::Rook()
{
    // The merlons have the same inner and outer radius as the wall, 0.15 and 0.235, and begin at
    // its top, 0.84. Their open undersides rest there.
    const Outline battlement{{0.235, 0.84}, {0.235, 0.95}, {0.235, 0.95}, {0.15, 0.95}, {0.15, 0.95}, {0.15, 0.84}};
    // After the rim the outline turns down the inside to 0.78 and ends on the axis, which gives
    // the tower a sunken floor.
    Mesh mesh = Turn(Plinth(0.29F) + Fold(0.19F, PlinthTop) + Fold(0.16F, 0.58F) + Fold(0.235F, 0.68F) +
                     Fold(0.235F, 0.84F) + Fold(0.15F, 0.84F) + Fold(0.15F, 0.78F) + Outline{{0, 0.78}});
    mesh.Add(PieceParts::Battlements(battlement, 4, 0.22F, 0.78F));
    return mesh;
}

Mesh PieceSets::Modern::Knight()
{
    Mesh mesh = Turn(Plinth(0.29F) + Outline{{0, PlinthTop}});
    // The box begins 0.02 below the plinth's top, so that the flat base of the horse lies inside
    // it.
    mesh.Add(Thinned(Carve(SawnHorse, {-0.32, PlinthTop - 0.02F, -0.14}, {0.38, 1.12, 0.14}, 0.022F), 700));
    return mesh;
}

Mesh PieceSets::Modern::Bishop()
{
    // The curves share the point (0.2, 0.6), which is therefore doubled. Their slopes there differ
    // by only about 6 degrees, so the crease is faint.
    return Turn(Plinth(0.27F) + Fold(0.17F, PlinthTop) + Fold(0.075F, 0.35F) +
                Curve({0.075, 0.35}, {0.24, 0.42}, {0.2, 0.6}, 4) + Curve({0.2, 0.6}, {0.17, 0.86}, {0, 1.03}, 5));
}

Mesh PieceSets::Modern::Queen()
{
    constexpr int Pearls = 6;
    constexpr Point Rim{0.27, 0.78};
    Mesh mesh = Turn(Plinth(0.3F) + Fold(0.2F, PlinthTop) + Fold(0.14F, 0.33F) + Fold(Rim.Radius, Rim.Height) +
                     Fold(0.1F, Rim.Height) + Outline{{0, 0.93}});
    mesh.Add(PieceParts::Ball(0.055F), {0, 0.96F, 0});
    // Centred 0.04 above the rim with a radius of 0.05, the pearls sink 0.01 into it.
    mesh.Add(PieceParts::Pearls(Pearls, Rim.Radius, 0.05F), {0, Rim.Height + 0.04F, 0});
    return mesh;
}

Mesh PieceSets::Modern::King()
{
    Mesh mesh = Turn(Plinth(0.3F) + Fold(0.2F, PlinthTop) + Fold(0.15F, 0.33F) + Fold(0.26F, 0.68F) +
                     Outline{{0.045, 0.74}, {0, 0.74}});
    // Set at 0.73 under a top of 0.74, so the foot of the cross is buried and no gap can show.
    mesh.Add(Thinned(Carve(BlockCross, {-0.19, -0.03, -0.08}, {0.19, 0.43, 0.08}, 0.02F), 300), {0, 0.73F, 0});
    return mesh;
}
