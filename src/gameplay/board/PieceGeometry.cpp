#include "gameplay/board/PieceGeometry.h"

#include "gameplay/board/meshes/PieceMeshes.h"

namespace {

/// Carving takes a few milliseconds, so each mesh is made once.
const Mesh& MeshOf(const QString& shape)
{
    static const std::map<QString, Mesh> meshes{
        {"pawn", PieceMeshes::Pawn()},     {"rook", PieceMeshes::Rook()},   {"knight", PieceMeshes::Knight()},
        {"bishop", PieceMeshes::Bishop()}, {"queen", PieceMeshes::Queen()}, {"king", PieceMeshes::King()},
    };
    return meshes.at(shape);
}

template <class T>
QByteArray BytesOf(const std::vector<T>& values)
{
    return {reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * sizeof(T))};
}

} // namespace

void PieceGeometry::SetShape(const QString& shape)
{
    _shape = shape;
    const Mesh& mesh = MeshOf(shape);
    const float top =
        std::ranges::max(mesh.Vertices, {}, [](const Mesh::Vertex& each) { return each.Position.y(); }).Position.y();

    clear();
    setStride(sizeof(Mesh::Vertex));
    setVertexData(BytesOf(mesh.Vertices));
    setIndexData(BytesOf(mesh.Indices));
    addAttribute(Attribute::PositionSemantic, offsetof(Mesh::Vertex, Position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Mesh::Vertex, Normal), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Mesh::Vertex, Openness), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setBounds({-0.5, 0, -0.5}, {0.5, top, 0.5});
    update();
    Q_EMIT heightChanged();
}

#include "moc_PieceGeometry.cpp"
