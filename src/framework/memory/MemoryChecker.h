#pragma once

#include "platform/ports/IMemoryProfiler.h"

#include <limits>
#include <optional>

/// Samples the memory every frame and sums each interval up by its peaks.
class MemoryChecker
{
public:
    explicit MemoryChecker(double interval) : interval(interval) {}

    /// True at the end of an interval, with its peaks in `current`. Otherwise `current` is this frame's sample.
    bool Check(MemoryInfo& current);

private:
    double interval;
    double lastTimeSummarized = std::numeric_limits<double>::lowest();
    std::optional<MemoryInfo> max;
};

namespace MemorySnapshoter {

/// Writes a snapshot into the data folder, named after the day and the time.
void TakeSnapshot();

} // namespace MemorySnapshoter
