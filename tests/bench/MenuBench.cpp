/*
 * Times the menu: scrolling through a whole list of levels, and changing from one page to another.
 * Both benchmarks drive a started GameHarness and get their pictures through DrawFrame, which
 * makes sure that a step ends with a drawn frame.
 */
#include "platform/engine/Stage.h"
#include "platform/ui/ScrollList.h"
#include "support/GameHarness.h"

#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace {

/// A brisk flick, at 60 frames a second.
constexpr double PointsPerFrame = 50;

void DrawFrame(GameHarness& game)
{
    // A step may draw by itself. The flag tells whether it did, so a picture is forced only when
    // there was none and a frame is not paid for twice.
    bool isDrawn = false;
    QObject listener;
    QObject::connect(&Stage::Instance().Window(), &QQuickWindow::frameSwapped, &listener, [&] { isDrawn = true; });
    QEvent request(QEvent::UpdateRequest);
    game.Step();
    if (!isDrawn)
        QCoreApplication::sendEvent(&Stage::Instance().Window(), &request);
}

void ScrollThroughEveryCard(benchmark::State& state)
{
    GameHarness game;
    game.Start();
    game.Tap("TabMedium");
    game.Wait(1);
    game.DrawsEveryFrame = true;
    // The cast is unchecked, so the element of this name has to be a ScrollList.
    auto& list = static_cast<ScrollList&>(game.Get("LevelList"));
    double frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Starts at the top and moves on 50 points a frame, 3000 a second at 60 frames, until
        // Position reaches 1.
        for (list.SetOffset(0); list.Position() < 1; ++frames) {
            list.SetOffset(list.Offset() + PointsPerFrame);
            DrawFrame(game);
        }
    }
    state.counters["cards"] = list.Count();
    state.counters["frames"] = {frames, benchmark::Counter::kIsRate};
}

/// From the tap to the first picture of the new page, there and back in turn.
void ChangePage(benchmark::State& state, const char* first, const char* second)
{
    GameHarness game;
    game.Start();
    // Both centres are taken once, before the timing, so the buttons have to stay in place when
    // the page changes.
    const QPoint tabs[] = {GameHarness::CentreOf(game.Get(first)), GameHarness::CentreOf(game.Get(second))};
    int turn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Drawing is off during the tap, so that only the picture asked for afterwards is timed.
        game.DrawsEveryFrame = false;
        // Even turns tap the first button and odd turns the second, so 20 iterations make ten
        // changes each way.
        game.TapAt(tabs[turn++ % 2]);
        game.DrawsEveryFrame = true;
        DrawFrame(game);
    }
}

BENCHMARK(ScrollThroughEveryCard)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ChangePage, lists, "TabMedium", "TabLight")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangePage, editor, "BtnCustom", "BtnLibrary")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangePage, calendar, "BtnDaily", "BtnLibrary")->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
