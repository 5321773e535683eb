#include "support/RandomPlayer.h"
#include "support/ResidentMemory.h"

#include <benchmark/benchmark.h>

#include <algorithm>

// What a long session leaves in memory: random play in a real window, every frame drawn, as a player who taps through
// the menu, the popups and many matches for an hour or two.

namespace {

void LongSession(benchmark::State& state)
{
    const auto actions = static_cast<int>(state.range(0));
    GameHarness game;
    game.ShowsDailyOffer = true;
    game.Start();
    game.DrawsEveryFrame = true;
    RandomPlayer player(game, 1);
    const double atStart = ResidentMegabytes();
    double highest = atStart;
    for ([[maybe_unused]] auto iteration : state) {
        for (int action = 0; action < actions; ++action) {
            player.Act();
            highest = std::max(highest, ResidentMegabytes());
        }
    }
    state.counters["start_MB"] = atStart;
    state.counters["highest_MB"] = highest;
    state.counters["end_MB"] = ResidentMegabytes();
}
BENCHMARK(LongSession)->Arg(10'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
