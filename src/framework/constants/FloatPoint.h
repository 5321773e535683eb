#pragma once

#include <QHashFunctions>
#include <QVector3D>

#include <cmath>

/// A point in space as a plain record.
struct FloatPoint
{
    static const FloatPoint Default;

    constexpr FloatPoint(float x, float y, float z) : X(x), Y(y), Z(z) {}
    constexpr explicit FloatPoint(QVector3D vector) : FloatPoint(vector.x(), vector.y(), vector.z()) {}

    QVector3D GetVector3Point() const { return {X, Y, Z}; }

    bool operator==(const FloatPoint&) const = default;
    /// Like ==, except that a part that is not a number equals another such.
    bool Equals(const FloatPoint& other) const
    {
        const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        return same(X, other.X) && same(Y, other.Y) && same(Z, other.Z);
    }

    std::size_t GetHashCode() const
    {
        constexpr std::size_t Prime = 397;
        return (qHash(X) * Prime) ^ qHash(Y);
    }

    float X;
    float Y;
    float Z;
};

inline constexpr FloatPoint FloatPoint::Default{0, 0, 0};
