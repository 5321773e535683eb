#pragma once

#include <QVector3D>

#include <cstdint>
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
        /// Makes a pair with `Openness`, as the renderer takes no single number for a vertex.
        float Padding = 0;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(Vertices.size()); }

    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
    {
        Indices.insert(Indices.end(), {a, b, c, a, c, d});
    }

    void Add(const Mesh& part, QVector3D offset = {})
    {
        const std::uint32_t first = NextIndex();
        for (const Vertex& vertex : part.Vertices)
            Vertices.push_back({vertex.Position + offset, vertex.Normal, vertex.Openness});
        for (const std::uint32_t index : part.Indices)
            Indices.push_back(first + index);
    }
};
