/*
 * Runs the memory overlay of a whole game on made-up figures, then checks that the real process
 * sampler notices a large allocation. The fake is bound as the profiler through BindPorts, which
 * is set before Start, and the test steers the overlay by changing the fake's figures between
 * steps.
 */
#include "platform/desktop/ProcessMemory.h"
#include "support/GameHarness.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct FakeMemory : ProcessMemory
{
    MemoryInfo Sample() const override { return Now; }

    MemoryInfo Now{.Heap = 10, .Engine = 20};
};

TEST(MemoryOverlay, ShowsEachSecondsPeakAndTakesOneSnapshotAboveTheLimit)
{
    FakeMemory memory;
    GameHarness game;
    game.Options.Settings.MemoryOverlay = true;
    game.BindPorts = [&](Container& container) { container.Provide<IMemoryProfiler>(memory); };
    game.Start();
    EXPECT_EQ(game.TextOf("MemoryTotal"), "30");

    game.Tap("BtnMemory");
    game.Tap("BtnAutoSnapshot");
    EXPECT_EQ(game.TextOf("BtnAutoSnapshot"), "Auto Snapshot ON");
    // The spike lasts one step. Each figure keeps its own peak, so Heap 140 from the spike joins
    // Engine 20 from the usual sample: 160+3, a total that no single sample had.
    const MemoryInfo usual = std::exchange(memory.Now, {.Heap = 140, .Engine = 15, .Graphics = 3});
    game.Step();
    memory.Now = usual;
    game.WaitUntil([&] { return game.TextOf("MemoryTotal") == "160+3"; }, 1.1);
    EXPECT_EQ(game.TextOf("MemoryInfo"), "Engine - 20\nHeap - 140\nGraphics - 3");
    EXPECT_EQ(game.TextOf("BtnAutoSnapshot"), "Auto Snapshot OFF");
    EXPECT_EQ(QDir(game.DataPath("")).entryList({"*.snap"}).size(), 1);

    game.Wait(1.1);
    EXPECT_EQ(game.TextOf("MemoryTotal"), "30");
}

TEST(MemoryOverlay, TheProcessFiguresGrowWithWhatIsAllocated)
{
    const auto total = [] {
        const MemoryInfo memory = ProcessMemory().Sample();
        return memory.Heap + memory.Engine;
    };
    const qint64 before = total();
    // Filling the block writes to its pages, so they count as used memory.
    const QByteArray ballast(64 * 1024 * 1024, 'x');
    EXPECT_GT(total(), before + 32);
}

} // namespace
