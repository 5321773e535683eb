/*
 * Keeps a running peak for each kind of memory between reports, and writes snapshots on request.
 */
#include "framework/memory/MemoryChecker.h"

#include "platform/engine/FrameLoop.h"
#include "platform/ports/IClock.h"
#include "platform/storage/AppFolders.h"

bool MemoryChecker::Check(MemoryInfo& current)
{
    current = Resolve<IMemoryProfiler>().Sample();
    const MemoryInfo peak = max.value_or(current);
    max = {std::max(peak.Heap, current.Heap), std::max(peak.Engine, current.Engine),
           std::max(peak.Graphics, current.Graphics)};

    const double now = FrameLoop::Instance().Time();
    // The last time starts at the lowest double, so the very first call passes this test and
    // reports.
    if (now - lastTimeSummarized < interval)
        return false;
    // Emptying the peaks lets the next interval start from its own first sample.
    current = *std::exchange(max, std::nullopt);
    lastTimeSummarized = now;
    return true;
}

void MemorySnapshoter::TakeSnapshot()
{
    const QString path = Resolve<AppFolders>().Data + '/' + Resolve<IClock>().Now().toString("dd-hhmmss") + ".snap";
    const bool success = Resolve<IMemoryProfiler>().TakeSnapshot(path);
    qInfo("Snapshot done %s - %s", success ? "True" : "False", qUtf8Printable(path));
}
