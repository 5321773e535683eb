/*
 * Supplies the pieces' common parts in two forms. Ball, Pearls and Battlements return finished
 * meshes made on the lathe, while Sphere, Cross, Mane and Horse return a distance that the caller
 * hands to Carve or combines further. Horse is put together from the others: a sawn block and the
 * mane, then swellings joined on, then hollows cut out.
 */
#include "gameplay/board/meshes/PieceParts.h"

#include "gameplay/board/meshes/Carving.h"
#include "gameplay/board/meshes/Lathe.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Carving;

namespace {

/// The neck and head as a block sawn from the side view, thinner towards the muzzle and the crest.
float HorseBlock(QVector3D point)
{
    static constexpr std::array<QVector2D, 23> SideView{{
        {-0.215, 0.17}, {0.215, 0.17}, {0.245, 0.28}, {0.225, 0.39}, {0.15, 0.5},    {0.075, 0.59},
        {0.06, 0.65},   {0.13, 0.655}, {0.21, 0.625}, {0.27, 0.565}, {0.335, 0.555}, {0.385, 0.61},
        {0.39, 0.68},   {0.3, 0.78},   {0.2, 0.895},  {0.1, 0.965},  {0, 0.985},     {-0.1, 0.945},
        {-0.18, 0.85},  {-0.23, 0.72}, {-0.25, 0.56}, {-0.24, 0.4},  {-0.215, 0.28},
    }};
    // Grows from 0 to 1 between x = 0.08 and 0.38, but only above y = 0.4, so that the chest keeps
    // its full width. At the muzzle, (0.38, 0.65), the half width is 0.2 - 0.0585 - 0.055 =
    // 0.0865.
    const float towardsMuzzle =
        std::clamp((point.x() - 0.08F) / 0.3F, 0.0F, 1.0F) * std::clamp((point.y() - 0.4F) / 0.15F, 0.0F, 1.0F);
    const float halfWidth = 0.2F - 0.09F * point.y() - 0.055F * towardsMuzzle;
    // Limits z on the positive side alone; Horse passes points already folded to that side. The
    // wide rounding of 0.13 turns the sawn edges into a full neck.
    return Overlap(Polygon(point.toVector2D(), SideView), point.z() - halfWidth, 0.13F);
}

} // namespace

Mesh PieceParts::Ball(float radius)
{
    // Five outline points, 45 degrees apart, from pole to pole about the origin.
    return Lathe::Turn(Lathe::Arc({}, radius, -90, 90, 4));
}

Mesh PieceParts::Pearls(int count, float circle, float radius)
{
    const Mesh ball = Ball(radius);
    Mesh pearls;
    for (int index = 0; index < count; ++index) {
        // The half step matches the loops that set the queens' points, so pearls and points of
        // equal number line up.
        const float angle = qDegreesToRadians(360.0F / float(count) * (float(index) + 0.5F));
        pearls.Add(ball, {circle * std::sin(angle), 0, circle * std::cos(angle)});
    }
    return pearls;
}

Mesh PieceParts::Battlements(const Lathe::Outline& merlon, int count, float from, float to)
{
    // With 6 merlons from 0.18 to 0.82, the pitch is 60 degrees and the first runs from 10.8 to
    // 49.2. `from` must be less than `to`, or the sector has no width.
    const float pitch = 360.0F / float(count);
    Mesh crown;
    for (int index = 0; index < count; ++index)
        crown.Add(Lathe::TurnSector(merlon, pitch * (float(index) + from), pitch * (float(index) + to)));
    return crown;
}

float PieceParts::Sphere(QVector3D point, QVector3D centre, float radius)
{
    return (point - centre).length() - radius;
}

float PieceParts::Cross(QVector3D point)
{
    // One half of a cross with flared arms, mirrored.
    static constexpr std::array<QVector2D, 8> Half{{{-0.1, -0.03},
                                                    {0.06, -0.03},
                                                    {0.034, 0.175},
                                                    {0.16, 0.14},
                                                    {0.16, 0.29},
                                                    {0.034, 0.255},
                                                    {0.068, 0.385},
                                                    {-0.1, 0.385}}};
    // The outline goes below the origin to -0.03, which sinks the foot into whatever carries it.
    // The arms widen from 0.08 at the stem to 0.15 at their ends.
    return Overlap(Polygon({std::abs(point.x()), point.y()}, Half), std::abs(point.z()) - 0.036F, 0.015F);
}

float PieceParts::Mane(QVector3D point)
{
    static constexpr std::array<QVector2D, 11> Crest{{{-0.1, 0.2},
                                                      {0, 0.9},
                                                      {-0.02, 1.025},
                                                      {-0.13, 0.995},
                                                      {-0.225, 0.895},
                                                      {-0.285, 0.75},
                                                      {-0.31, 0.57},
                                                      {-0.3, 0.42},
                                                      {-0.275, 0.3},
                                                      {-0.24, 0.22},
                                                      {-0.2, 0.2}}};
    // A wave that runs round the point (0.15, 0.55), 22 to a full turn, and so fans out along the
    // crest.
    const float locks = std::sin(22 * std::atan2(point.y() - 0.55F, 0.15F - point.x()));
    // The same wave moves both limits, so a groove is lower and thinner at once: at 1 the crest
    // drops by 0.008 and the half thickness is 0.04, at -1 it rises by 0.008 and the half
    // thickness is 0.064.
    return Overlap(Polygon(point.toVector2D(), Crest) + 0.008F * locks, point.z() - 0.052F + 0.012F * locks, 0.03F);
}

float PieceParts::Horse(QVector3D point)
{
    // Folds both sides onto one, so a single ear, brow, eye or nostril below appears as a pair.
    point.setZ(std::abs(point.z()));
    float horse = Join(HorseBlock(point), Mane(point), 0.01F);

    const float cheek = Sphere(point, {0.07, 0.755, 0.035}, 0.118F);
    const float ear = Rod(point, {0.03, 0.92, 0.06}, {0.055, 1.075, 0.085}, 0.052F, 0.016F);
    const float brow = Rod(point, {0.12, 0.9, 0.065}, {0.2, 0.85, 0.055}, 0.03F, 0.022F);
    for (const float swelling : {cheek, ear, brow})
        horse = Join(horse, swelling, 0.025F);

    const float eye = Sphere(point, {0.17, 0.838, 0.112}, 0.036F);
    const float nostril = Sphere(point, {0.35, 0.68, 0.062}, 0.026F);
    // With z set to zero the rod has no depth limit, and the mouth is cut through the whole width.
    const float mouth = Rod({point.x(), point.y(), 0}, {0.385, 0.585, 0}, {0.275, 0.66, 0}, 0.018F, 0.011F);
    // Hollows come after the swellings: a brow joined later would fill part of the eye again.
    for (const float hollow : {eye, nostril, mouth})
        horse = Cut(horse, hollow, 0.01F);
    return horse;
}
