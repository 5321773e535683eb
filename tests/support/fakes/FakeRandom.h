#pragma once

#include "platform/ports/IRandom.h"

#include <QRandomGenerator>

#include <optional>

/// The same numbers in every run.
class FakeRandom : public IRandom
{
public:
    double Next() override { return Always ? *Always : _generator.generateDouble(); }

    /// When set, the only number: 0 picks the low end of every range.
    std::optional<double> Always;

private:
    QRandomGenerator _generator{1};
};
