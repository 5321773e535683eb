#include "data/levels/LevelManager.h"
#include "platform/desktop/LocalConsentService.h"
#include "support/GameHarness.h"
#include "support/PlayedLevels.h"
#include "support/RealGame.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

/// The icons of the tab bar, which are the same at every start. Text can differ by a shade.
const QRect TabBar(0, RealGame::WindowSize.height() - 75, RealGame::WindowSize.width(), 40);

/// Makes an installation that has answered the consent form and saved so many levels.
void Prepare(GameHarness& game, int saves)
{
    game.Clock.Set(QDateTime::currentDateTime());
    game.BindPorts = [&](Container& container) {
        container.Bind<LocalConsentService, IConsentService>(game.Options.Folders.Data);
    };
    game.Launch();
    game.Wait(1);
    game.Tap("ConsentForm/BtnAccept");
    game.WaitForScene("Riddles");
    for (const LevelData& level : LevelManager::Instance().LevelListAll | std::views::take(saves))
        MarkAsPlayed(level, 1);
    game.Restart();
    game.Stop();
}

/// From starting the real program until its menu is on the screen, and what it then uses while nothing happens.
void LaunchToMenu(benchmark::State& state)
{
    constexpr double IdleSeconds = 7;
    GameHarness installation;
    Prepare(installation, static_cast<int>(state.range(0)));
    RealGame game(installation.Options.Folders.Data);
    const auto rest = [] { RealGame::Await([] { return false; }, IdleSeconds); };

    game.Launch();
    RealGame::Await([&] { return game.HasLogged("[DeepLink] UIBase"); });
    rest();
    const double busy = game.ProcessorSeconds();
    rest();
    state.counters["idle_cpu_percent"] = 100 * (game.ProcessorSeconds() - busy) / IdleSeconds;
    const QImage menu = game.Screen().copy(TabBar);
    const auto showsMenu = [&] { return game.Screen().copy(TabBar) == menu; };

    for ([[maybe_unused]] auto run : state) {
        game.Terminate();
        RealGame::Await([&] { return !showsMenu(); });
        QElapsedTimer timer;
        timer.start();
        game.Launch();
        if (!RealGame::Await(showsMenu, 20)) {
            state.SkipWithError("the menu did not come");
            break;
        }
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(LaunchToMenu)
    ->ArgName("saves")
    ->Arg(0)
    ->Arg(1000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
