/*
 * Measures how the time to load a level pack, to load saves and to write and read back a long
 * record grows with their size. Each benchmark prepares its data before the timed loop, so that
 * only the work itself is counted, and gives its size to the library for a linear fit.
 */
#include "chess/rules/ChessEngine.h"
#include "data/DataRoom.h"
#include "framework/constants/ConstantGame.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

enum class Source
{
    Shipped,
    Downloaded
};

/// From the file to the sorted lists and a fitting progress table. A downloaded pack is also checked.
void LoadPack(benchmark::State& state, Source source)
{
    DataRoom room;
    LevelList pack = MakePack(static_cast<int>(state.range(0)));
    // The level's number goes into the move counter, so levels with different numbers get
    // different texts. Number 0 gives 1, the lowest counter that FEN allows.
    for (LevelData& level : pack)
        level.FEN =
            QString("r1bq1rk1/ppp2ppp/2n2n2/3pp3/1b2P3/2NP1N2/PPP1BPPP/R1BQ1RK1 w - - 0 %1").arg(level.LevelNumber + 1);
    // The path alone decides which source is measured. The file is written before Launch, so that
    // it is there when the room starts.
    Serializer::SaveToFile(source == Source::Shipped ? room.ShippedPath("Levels.bin") : room.Path("Other/Levels.bin"),
                           pack);
    room.Launch();

    for (auto _ : state)
        room.Catalogue().Initialized();
    // The size is that of the loaded list, not the one asked for.
    state.SetComplexityN(std::ssize(room.Catalogue().LevelListAll));
}

/// Each save is that of a solved mate in three.
void LoadSaves(benchmark::State& state)
{
    // Three moves of the player and the two replies between them.
    constexpr int Plies = 5;
    DataRoom room;
    const LevelList pack = MakePack(static_cast<int>(state.range(0)));
    room.Ship(AppPath::LevelsFile(), pack);
    room.Launch();

    LevelProgress progress;
    progress.ChessState = QString::fromStdString(ChessEngine::FromFEN(ConstantGame::DefaultFEN).ToJson());
    progress.LastFEN = WhiteMateFen;
    progress.Score = 10;
    // Plies count from 0, so even ones are the player's: ply 3 fills _allMove[4] and _aiMove[1],
    // ply 4 fills _allMove[5] and _playerMove[2].
    for (int ply = 0; ply < Plies; ++ply)
        progress._allMove[ply + 1] = (ply % 2 ? progress._aiMove : progress._playerMove)[ply / 2] =
            MessageOnBoard(PlayerType::PlayerMove, "e2-e4");
    // One record is reused for every save, with only its level changed.
    for (const LevelData& level : pack) {
        progress.LevelData = level;
        File::WriteAllText(room.Path(AppPath::SaveFileOf(level.LevelNumber, false)), progress.ToJson());
    }

    for (auto _ : state)
        room.Store().Load();
    state.SetComplexityN(room.Store().GetCountOpenLevels());
}

/// A level's save with a record of this many moves, written and read back.
void SaveLongGame(benchmark::State& state)
{
    LevelProgress progress;
    progress.LevelData = MakeLevel(0);
    // Moves count from 1 here, so odd ones are the player's: move 1 fills _playerMove[0], move 2
    // _aiMove[0], move 3 _playerMove[1].
    for (int move = 1; move <= state.range(0); ++move)
        progress._allMove[move] = (move % 2 ? progress._playerMove : progress._aiMove)[(move - 1) / 2] =
            MessageOnBoard(PlayerType::PlayerMove, "e2-e4");

    // Without DoNotOptimize the compiler could drop a result that nobody uses.
    for (auto _ : state)
        benchmark::DoNotOptimize(LevelProgress::FromJson(progress.ToJson()));
    state.SetComplexityN(state.range(0));
}

void Growing(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(LoadPack, Shipped, Source::Shipped)->Apply(Growing);
BENCHMARK_CAPTURE(LoadPack, Downloaded, Source::Downloaded)->Apply(Growing);
BENCHMARK(LoadSaves)->Apply(Growing);
// These sizes follow the limit on recorded moves, so Growing does not fit here.
BENCHMARK(SaveLongGame)
    ->Arg(LevelProgress::MostRecordedMoves / 8)
    ->Arg(LevelProgress::MostRecordedMoves / 2)
    ->Arg(LevelProgress::MostRecordedMoves)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
