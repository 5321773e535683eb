#include "gameplay/board/meshes/Lathe.h"
#include "gameplay/board/meshes/PieceSets.h"

#include <cmath>

using namespace Lathe;

namespace {

/// The emblem is a modern piece this much smaller, standing on the disc.
constexpr float EmblemScale = 0.75F;
constexpr float DiscHeight = 0.13F;

/// The disc's upright edge, whose normals lie this close to level.
constexpr float UprightNormal = 0.2F;

/// A draughtsman: a thick disc with rounded edges, and the emblem on it. The emblem stands out most, so it has the
/// side's own colour, as does the disc's face; the edge is a band in the trim colour, the outline of the pictures.
Mesh OnDisc(Mesh emblem)
{
    Mesh mesh = Turn({{0.4, 0},
                      {0.42, 0.02},
                      {0.42, 0.02},
                      {0.42, 0.105},
                      {0.42, 0.105},
                      {0.4, DiscHeight},
                      {0.4, DiscHeight},
                      {0, DiscHeight}});
    for (Mesh::Vertex& vertex : mesh.Vertices)
        vertex.Trim = std::abs(vertex.Normal.y()) < UprightNormal ? 1 : 0;
    for (Mesh::Vertex& vertex : emblem.Vertices)
        vertex.Position *= EmblemScale;
    mesh.Add(emblem, {0, DiscHeight, 0});
    return mesh;
}

} // namespace

Mesh PieceSets::Token::Pawn()
{
    return OnDisc(Modern::Pawn());
}

Mesh PieceSets::Token::Rook()
{
    return OnDisc(Modern::Rook());
}

Mesh PieceSets::Token::Knight()
{
    return OnDisc(Modern::Knight());
}

Mesh PieceSets::Token::Bishop()
{
    return OnDisc(Modern::Bishop());
}

Mesh PieceSets::Token::Queen()
{
    return OnDisc(Modern::Queen());
}

Mesh PieceSets::Token::King()
{
    return OnDisc(Modern::King());
}
