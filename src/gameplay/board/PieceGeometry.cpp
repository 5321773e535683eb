/*
 * Fills a Qt Quick 3D geometry with the mesh of one piece. A setter that changes its value calls
 * Build, which takes the mesh from a cache shared by all geometries, copies its bytes and
 * describes their layout to the engine.
 */
#include "gameplay/board/PieceGeometry.h"

#include "gameplay/board/meshes/PieceSets.h"

namespace {

/// Carving takes a few milliseconds, so each mesh is made once, when a board first shows it.
const Mesh& MeshOf(const QString& pieceSet, const QString& shape)
{
    // A std::map leaves its elements in place as it grows, so references returned earlier stay
    // valid.
    static std::map<std::pair<QString, QString>, Mesh> meshes;
    const std::pair key(pieceSet, shape);
    auto found = meshes.find(key);
    if (found == meshes.end())
        found = meshes.emplace(key, PieceSets::Of(pieceSet, shape)).first;
    return found->second;
}

template <class T>
QByteArray BytesOf(const std::vector<T>& values)
{
    return {reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * sizeof(T))};
}

} // namespace

void PieceGeometry::SetPieceSet(const QString& pieceSet)
{
    if (std::exchange(_pieceSet, pieceSet) != pieceSet)
        Build();
}

void PieceGeometry::SetShape(const QString& shape)
{
    if (std::exchange(_shape, shape) != shape)
        Build();
}

void PieceGeometry::Build()
{
    // Until a shape is set there is nothing to build; clearing it later keeps the previous mesh.
    if (_shape.isEmpty())
        return;
    const Mesh& mesh = MeshOf(_pieceSet, _shape);
    const float top =
        std::ranges::max(mesh.Vertices, {}, [](const Mesh::Vertex& each) { return each.Position.y(); }).Position.y();

    clear();
    setStride(sizeof(Mesh::Vertex));
    setVertexData(BytesOf(mesh.Vertices));
    setIndexData(BytesOf(mesh.Indices));
    addAttribute(Attribute::PositionSemantic, offsetof(Mesh::Vertex, Position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Mesh::Vertex, Normal), Attribute::F32Type);
    // A texture coordinate is two floats, so this also takes in the one that follows Openness.
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Mesh::Vertex, Openness), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setBounds({-0.5, 0, -0.5}, {0.5, top, 0.5});
    update();
    Q_EMIT heightChanged();
}

#include "moc_PieceGeometry.cpp"
