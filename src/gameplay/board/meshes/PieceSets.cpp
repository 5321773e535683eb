/*
 * Finds the function that builds a piece from the names of its set and shape, and calls it. The
 * tables hold plain function pointers, so nothing is built until a piece is asked for, and each
 * call builds a new mesh.
 */
#include "gameplay/board/meshes/PieceSets.h"

#include "gameplay/board/meshes/PieceMeshes.h"

#include <array>

namespace {

using Maker = Mesh (*)();

struct SolidSet
{
    const char* Name;
    // In the order of ShapeNames; the position is the sole link between a name and its function.
    std::array<Maker, 6> Shapes;
};

constexpr std::array<const char*, 6> ShapeNames{"pawn", "rook", "knight", "bishop", "queen", "king"};

// The first entry is the one that unknown set names fall back on, so "classic" has to stay in
// front.
constexpr std::array SolidSets{
    SolidSet{"classic",
             {PieceMeshes::Pawn, PieceMeshes::Rook, PieceMeshes::Knight, PieceMeshes::Bishop, PieceMeshes::Queen,
              PieceMeshes::King}},
    SolidSet{"modern",
             {PieceSets::Modern::Pawn, PieceSets::Modern::Rook, PieceSets::Modern::Knight, PieceSets::Modern::Bishop,
              PieceSets::Modern::Queen, PieceSets::Modern::King}},
    SolidSet{"royal",
             {PieceSets::Royal::Pawn, PieceSets::Royal::Rook, PieceSets::Royal::Knight, PieceSets::Royal::Bishop,
              PieceSets::Royal::Queen, PieceSets::Royal::King}},
    SolidSet{"token",
             {PieceSets::Token::Pawn, PieceSets::Token::Rook, PieceSets::Token::Knight, PieceSets::Token::Bishop,
              PieceSets::Token::Queen, PieceSets::Token::King}},
};

} // namespace

Mesh PieceSets::Of(const QString& set, const QString& shape)
{
    const auto* found = std::ranges::find_if(SolidSets, [&](const SolidSet& each) { return set == each.Name; });
    const SolidSet& chosen = found == SolidSets.end() ? SolidSets.front() : *found;
    const auto* named = std::ranges::find_if(ShapeNames, [&](const char* name) { return shape == name; });
    // Unlike a set, a shape has no fallback. Where Q_ASSERT is compiled out, an unknown name gives
    // index 6 and at() throws.
    Q_ASSERT(named != ShapeNames.end());
    return chosen.Shapes.at(static_cast<std::size_t>(named - ShapeNames.begin()))();
}
