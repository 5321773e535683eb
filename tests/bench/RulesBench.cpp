#include "chess/rules/ChessEngine.h"

#include <benchmark/benchmark.h>

namespace {

/// What a match asks after every move. The aim is under 200 microseconds.
void RulesListMovesAndTestForTheEnd(benchmark::State& state)
{
    ChessEngine game = ChessEngine::FromFEN("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.c0_get_next_moves());
        benchmark::DoNotOptimize(game.c0_D_is_mate_to_king("w"));
        benchmark::DoNotOptimize(game.c0_D_is_pate_to_king("w"));
    }
}

/// Taking back replays the whole game.
void RulesTakeBackAtMove100(benchmark::State& state)
{
    std::string moves;
    for (int round = 0; round < 50; ++round)
        moves += "g1f3g8f6f3g1f6g8";
    ChessEngine game;
    for (auto _ : state) {
        game.c0_moveslist = moves;
        game.c0_take_back();
    }
}

} // namespace

BENCHMARK(RulesListMovesAndTestForTheEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(RulesTakeBackAtMove100)->Unit(benchmark::kMicrosecond);
