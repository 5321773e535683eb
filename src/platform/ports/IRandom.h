#pragma once

/// The source of everything that is left to chance.
class IRandom
{
public:
    virtual ~IRandom() = default;

    /// A number from 0 up to, but not including, 1.
    virtual double Next() = 0;

    double Real(double min, double max) { return min + Next() * (max - min); }
    /// A whole number from `min` up to, but not including, `end`; `min` when the range is empty.
    int Integer(int min, int end) { return end > min ? min + static_cast<int>(Next() * (end - min)) : min; }
};
