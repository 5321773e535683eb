#pragma once

#include <QVector3D>

#include <cstdint>
#include <utility>
#include <vector>

/// Triangles, wound anticlockwise when seen from outside.
struct Mesh
{
    struct Vertex
    {
        QVector3D Position;
        QVector3D Normal;
        /// How much light reaches the point: 1 in the open, less in a cut or under a ledge.
        float Openness = 1;
        /// 1 where the point has the set's trim colour, such as gilding, and 0 where it has the piece's own.
        float Trim = 0;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(Vertices.size()); }

    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
    {
        Indices.insert(Indices.end(), {a, b, c, a, c, d});
    }

    /// The same mesh in the trim colour.
    Mesh Trimmed() &&
    {
        for (Vertex& vertex : Vertices)
            vertex.Trim = 1;
        return std::move(*this);
    }

    void Add(const Mesh& part, QVector3D offset = {})
    {
        const std::uint32_t first = NextIndex();
        for (const Vertex& vertex : part.Vertices)
            Vertices.push_back({vertex.Position + offset, vertex.Normal, vertex.Openness, vertex.Trim});
        for (const std::uint32_t index : part.Indices)
            Indices.push_back(first + index);
    }
};
