/*
 * Measures search speed over a file of positions, each searched to the depth given beside it, and
 * reports nodes per second.
 */
#include "chess/search/ChessEngine.h"
#include "chess/search/SearchAnswers.h"

#include <benchmark/benchmark.h>

namespace {

void SearchFortyPositionsToDepthSix(benchmark::State& state)
{
    const std::vector<SearchAnswer> positions = ReadSearchAnswers("answers.tsv");
    Search::ChessEngine engine;
    std::optional<std::string> move;
    double nodes = 0;
    for ([[maybe_unused]] auto round : state) {
        for (const SearchAnswer& position : positions) {
            engine.GetNextMove(position.Fen, "", position.Depth, move);
            // Read after each search and summed here, since the report is that of the last search.
            nodes += static_cast<double>(engine.LastReport().Nodes);
        }
    }
    state.counters["nodes"] = benchmark::Counter(nodes, benchmark::Counter::kIsRate);
}

BENCHMARK(SearchFortyPositionsToDepthSix)->Unit(benchmark::kMillisecond);

} // namespace
