/*
 * Simplifies a triangle mesh by merging vertices into neighbours, round after round, until few
 * enough triangles are left or a round finds nothing to merge. Each round lists the triangles
 * around every vertex, picks each vertex's cheapest merge, makes the best quarter of them where
 * they do not disturb each other, and drops the triangles that collapsed. Vertices are never moved
 * or removed on the way; only the triangles' corners are renamed, and unused vertices fall out
 * when the result is built.
 */
#include "gameplay/board/meshes/Thinning.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Index = std::uint32_t;
using Triangle = std::array<Index, 3>;

/// Merges vertices into their neighbours, the least missed first.
class Thinner
{
public:
    // Only the vertices are moved out of the mesh, so its indices can still be read in the body.
    // The other lists take their size from _vertices, which must stay declared before them.
    explicit Thinner(Mesh mesh)
        : _vertices(std::move(mesh.Vertices)), _standsFor(_vertices.size()), _fans(_vertices.size())
    {
        for (Index vertex = 0; vertex < _vertices.size(); ++vertex)
            _standsFor[vertex] = {vertex};
        for (std::size_t first = 0; first < mesh.Indices.size(); first += 3)
            _triangles.push_back({mesh.Indices[first], mesh.Indices[first + 1], mesh.Indices[first + 2]});
    }

    std::size_t TriangleCount() const { return _triangles.size(); }

    /// Makes the cheaper of the merges that keep clear of each other. False when there is none to make.
    bool MergeSome()
    {
        constexpr std::size_t CheapShare = 4;
        FindFans();
        std::vector<Merge> merges = CheapestMerges();
        std::ranges::sort(merges, {}, &Merge::Cost);
        // Ten merges leave two. Fewer than four leave none, so nothing is merged and the rounds
        // can end there.
        merges.resize(merges.size() / CheapShare);

        std::vector<bool> isTouched(_vertices.size());
        for (const Merge& merge : merges) {
            // Checking From is enough. Had an earlier merge renamed a corner in its fan, or merged
            // its target away, the two would have shared a triangle and From would be marked. Its
            // fan, cost and fold test therefore still hold.
            if (!isTouched[merge.From])
                Make(merge, isTouched);
        }
        // Each merge flattens at least the triangle whose edge it collapsed. Erasing shifts the
        // triangles and leaves the pointers in _fans stale, so the next round has to begin with
        // FindFans.
        return std::erase_if(_triangles, IsFlat) > 0;
    }

    Mesh Result() const
    {
        Mesh mesh;
        // Vertices are renumbered in the order that triangles first use them: triangles (7, 2, 9)
        // and (2, 7, 4) give the vertices 7, 2, 9, 4.
        std::vector<std::optional<Index>> kept(_vertices.size());
        for (const Triangle& triangle : _triangles) {
            for (const Index corner : triangle) {
                if (!kept[corner]) {
                    kept[corner] = mesh.NextIndex();
                    mesh.Vertices.push_back(_vertices[corner]);
                }
                mesh.Indices.push_back(*kept[corner]);
            }
        }
        return mesh;
    }

private:
    struct Merge
    {
        Index From = 0;
        Index Into = 0;
        float Cost = 0;
    };

    // Goes by the corners' numbers, not by area: two vertices at the same position still count as
    // different.
    static bool IsFlat(const Triangle& corners)
    {
        return corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0];
    }

    void FindFans()
    {
        for (std::vector<Triangle*>& fan : _fans)
            fan.clear();
        for (Triangle& triangle : _triangles) {
            for (const Index corner : triangle)
                _fans[corner].push_back(&triangle);
        }
    }

    std::vector<Merge> CheapestMerges() const
    {
        std::vector<Merge> merges;
        for (Index from = 0; from < _vertices.size(); ++from) {
            std::optional<Merge> best;
            for (const Triangle* triangle : _fans[from]) {
                // Taking just the corner that follows, with 2 wrapping round to 0, meets each
                // neighbour once in a closed, evenly wound mesh, because each edge is shared by
                // two triangles that run along it in opposite directions.
                const Index next = (*triangle)[(std::ranges::find(*triangle, from) - triangle->begin() + 1) % 3];
                const Merge merge{from, next, CostOf(from, next)};
                // The fold test is the dearer one, so it runs only for a merge that would become
                // the best.
                if ((!best || merge.Cost < best->Cost) && !Folds(merge))
                    best = merge;
            }
            if (best)
                merges.push_back(*best);
        }
        return merges;
    }

    /// How badly one vertex would stand for the surface, and the shading, at all that another stands for.
    float CostOf(Index from, Index into) const
    {
        constexpr float ShadingWeight = 0.03F;
        const Mesh::Vertex& kept = _vertices[into];
        float cost = 0;
        // Summing over the original vertices, not just the last one merged, keeps small errors
        // from piling up unseen over the rounds.
        for (const Index each : _standsFor[from]) {
            const Mesh::Vertex& lost = _vertices[each];
            const QVector3D shift = kept.Position - lost.Position;
            const float offSurface = QVector3D::dotProduct(shift, lost.Normal);
            const float dimming = kept.Openness - lost.Openness;
            const float reshading = (kept.Normal - lost.Normal).lengthSquared() + 4 * dimming * dimming;
            // Sliding within the plane of the lost vertex costs nothing in the first term. The
            // second grows with distance: unit normals at right angles, equal openness and a slide
            // of 2 give 0.03 * 2 * 4 = 0.24.
            cost += offSurface * offSurface + ShadingWeight * reshading * shift.lengthSquared();
        }
        return cost;
    }

    /// Whether a triangle would come to face away from the surface at its corners.
    bool Folds(const Merge& merge) const
    {
        // A cosine: the face may lean up to about 84 degrees from each corner's normal. A triangle
        // with no area has a null normal, so its product is 0 and the merge is refused.
        constexpr float LeastAgreement = 0.1F;
        return std::ranges::any_of(_fans[merge.From], [&](const Triangle* before) {
            Triangle after = *before;
            std::ranges::replace(after, merge.From, merge.Into);
            if (IsFlat(after))
                return false;
            const QVector3D face = QVector3D::normal(_vertices[after[0]].Position, _vertices[after[1]].Position,
                                                     _vertices[after[2]].Position);
            return std::ranges::any_of(after, [&](Index corner) {
                return QVector3D::dotProduct(face, _vertices[corner].Normal) < LeastAgreement;
            });
        });
    }

    void Make(const Merge& merge, std::vector<bool>& isTouched)
    {
        // The fan of Into does not learn of the triangles it gains here, but Into is marked, so
        // its own merge waits for the next round and fresh fans.
        for (Triangle* triangle : _fans[merge.From]) {
            for (const Index corner : *triangle)
                isTouched[corner] = true;
            std::ranges::replace(*triangle, merge.From, merge.Into);
        }
        std::ranges::copy(_standsFor[merge.From], std::back_inserter(_standsFor[merge.Into]));
    }

    std::vector<Mesh::Vertex> _vertices;
    std::vector<Triangle> _triangles;
    /// For each vertex, itself and those that were merged into it.
    std::vector<std::vector<Index>> _standsFor;
    /// For each vertex, the triangles around it when the present round of merges began.
    std::vector<std::vector<Triangle*>> _fans;
};

} // namespace

Mesh Thinned(Mesh mesh, std::size_t triangles)
{
    Thinner thinner(std::move(mesh));
    // The count is checked between rounds only, so the last round may end below the number asked
    // for.
    while (thinner.TriangleCount() > triangles && thinner.MergeSome()) {
    }
    return thinner.Result();
}
