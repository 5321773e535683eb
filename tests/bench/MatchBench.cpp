/*
 * Measures what a match costs on screen: frames drawn during a move, steps without drawing, an
 * idle board, the change to perspective, leaving, and starting from the menu. All benchmarks but
 * the last build a Table, which starts the game, opens a custom level and counts the frames that
 * the window swaps. Their loops then step the game and, where pictures matter, draw by hand, so
 * that setup stays out of the timing. The last one uses a bare GameHarness, since its loop runs
 * until a match exists.
 */
#include "data/levels/LevelManager.h"
#include "data/user/UserStorage.h"
#include "framework/constants/ConstantGame.h"
#include "gameplay/board/BoardView.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/QuorinScriptObject.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Stage.h"
#include "support/MatchPlayer.h"
#include "support/ResidentMemory.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

// The figures of a match with all 32 pieces in a window of 540 x 960. Those with the argument 1 are in perspective.

namespace {

class Table
{
public:
    explicit Table(bool is3D, int pieceTheme = 0)
    {
        Game.Start();
        // Unlocking a set chooses it.
        if (pieceTheme != 0)
            UserStorage::Instance().SetUnlockPieceThemes(pieceTheme);
        // The set of pieces has to be chosen before this, so that the match opens with it.
        MatchPlayer(Game).Open(MatchPlayer::CustomLevel(ConstantGame::DefaultFEN));
        Match().SetCameraType(is3D);
        Game.Wait(2);
        Game.DrawsEveryFrame = true;
        // The lambda keeps this, so the connection must not outlive the table. _listener is its
        // context and is declared after Game and FramesDrawn, so it is destroyed before them and
        // takes the connection with it.
        QObject::connect(&Window(), &QQuickWindow::frameSwapped, &_listener, [this] { ++FramesDrawn; });
        Draw();
    }

    static GameManager& Match() { return Resolve<GameManager>(); }
    static QuorinScriptObject& Driver() { return *BoardPlayer::View().findChild<QuorinScriptObject*>(); }
    static QQuickWindow& Window() { return Stage::Instance().Window(); }

    /// Draws now, without the pause that Qt leaves between frames.
    static void Draw()
    {
        Window().update();
        // sendEvent handles the request before it returns, whereas a posted one would wait for the
        // event loop.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&Window(), &request);
    }

    /// Keeps the kings' knights going out and home again, one straight after the other.
    void KeepMoving()
    {
        // The four moves lead back to the position they began from, so the cycle can go on for as
        // long as a benchmark needs. The index grows only when a move is really asked for: the
        // sixth finds _movesMade at 5, and 5 % 4 = 1 gives g8-f6.
        constexpr std::array Moves{"g1-f3", "g8-f6", "f3-g1", "f6-g8"};
        if (!Match().IsAnimating())
            Match().EngineAnswer(Moves[_movesMade++ % Moves.size()], false);
    }

    GameHarness Game;
    int FramesDrawn = 0;

private:
    QObject _listener;
    std::size_t _movesMade = 0;
};

void DrawMoves(benchmark::State& state, Table& table)
{
    // Building the table has already drawn frames, which must not count towards the rate.
    table.FramesDrawn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        table.KeepMoving();
        FrameLoop::Instance().Step();
        Table::Draw();
    }
    state.counters["frames"] = benchmark::Counter(table.FramesDrawn, benchmark::Counter::kIsRate);
    state.counters["resident_MB"] = ResidentMegabytes();
}

void FrameDuringAMove(benchmark::State& state)
{
    Table table(state.range(0));
    DrawMoves(state, table);
}
// The number of iterations is fixed, so both views are measured over the same stretch of play. The
// CPU time is that of the whole process, which includes threads other than this one.
BENCHMARK(FrameDuringAMove)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(150)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// In perspective, with each piece set by its theme's id.
void FrameDuringAMoveInEachSet(benchmark::State& state)
{
    Table table(true, static_cast<int>(state.range(0)));
    DrawMoves(state, table);
}
// The range includes both ends, so it runs sets 0, 1, 2 and 3. For 0 the table unlocks nothing.
BENCHMARK(FrameDuringAMoveInEachSet)
    ->DenseRange(0, 3)
    ->Iterations(150)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same loop as DrawMoves but without the call to Draw, which leaves the cost of the game's own
// step.
void StepDuringAMove(benchmark::State& state)
{
    Table table(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        table.KeepMoving();
        FrameLoop::Instance().Step();
    }
}
BENCHMARK(StepDuringAMove)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void FramesDrawnWhileNothingChanges(benchmark::State& state)
{
    constexpr int FrameMilliseconds = 1000 / FrameLoop::FramesPerSecond;
    Table table(state.range(0));
    // Lets redraws left over from the setup happen before the count goes back to zero. qWait runs
    // the event loop, so the window can still draw by itself here and in the loop below, where
    // nothing calls Draw.
    QTest::qWait(200);
    table.FramesDrawn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        table.Game.Step();
        QTest::qWait(FrameMilliseconds);
    }
    state.counters["frames"] = table.FramesDrawn;
}
BENCHMARK(FramesDrawnWhileNothingChanges)->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond);

void SwitchToPerspective(benchmark::State& state)
{
    const Table table(false);
    for ([[maybe_unused]] auto iteration : state) {
        Table::Match().SetCameraType(true);
        Table::Draw();
    }
}
// One iteration, because a second would ask for the view that is already set.
BENCHMARK(SwitchToPerspective)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void LeaveInTheMiddleOfASearch(benchmark::State& state)
{
    const Table table(false);
    Table::Driver().SetDeep("10");
    Table::Driver().SetRequest("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 20", false);
    // qSleep blocks this thread without handling events, unlike qWait, so the search gets 100 ms
    // and nothing queued for this thread is dealt with before the match is left.
    QTest::qSleep(100);
    for ([[maybe_unused]] auto iteration : state)
        Table::Match().OnMatchQuit();
}
BENCHMARK(LeaveInTheMiddleOfASearch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From the tap on "play" to the first picture of a board that takes a move, at the pace of the real clock. Each
/// repetition is the first match since a launch.
void PlayToUsableBoard(benchmark::State& state)
{
    GameHarness game;
    game.Start();
    game.Wait(0.2);
    game.Tap("Level" + QString::number(LevelManager::Instance().LevelListOtherLight.front().LevelNumber));
    game.DrawsEveryFrame = true;
    game.Wait(1);
    // Found before the loop, so that looking up the button is not timed.
    const QPoint play = GameHarness::CentreOf(game.Get("BtnPlay"));
    for ([[maybe_unused]] auto iteration : state) {
        QTest::mouseClick(&Table::Window(), Qt::LeftButton, {}, play);
        QElapsedTimer clock;
        clock.start();
        for (int frame = 1; !GameManager::Instance(); ++frame) {
            // Each step waits for its own moment counted from the click. Multiplying before
            // dividing keeps rounding from adding up: at 60 frames a second, frame 1 is due at 16
            // ms and frame 3 at 50 ms. After a slow step the wait is skipped until the steps have
            // caught up.
            while (clock.elapsed() < frame * 1000 / FrameLoop::FramesPerSecond)
                QTest::qSleep(1);
            game.Step();
        }
        Table::Draw();
    }
}
BENCHMARK(PlayToUsableBoard)->Iterations(1)->Repetitions(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
