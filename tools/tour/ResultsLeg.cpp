/*
 * Plays games to their end to show what comes before and after them: level cards, wins, a loss, a
 * doubled reward and the reward popup. Many pictures are taken while something still moves, so the
 * settle times pick the moment and the longer waits that follow let it finish before the next tap.
 */
#include "Tour.h"
#include "data/levels/LevelManager.h"
#include "framework/popups/UIManager.h"
#include "screens/calendar/DailyPuzzle.h"
#include "screens/rewards/PopupReward.h"
#include "support/MatchPlayer.h"

namespace {

// Finds the card by its level number, so the list that holds the level must already be on screen;
// hence the tap on "TabFree" before the free level is opened.
void OpenCard(GameHarness& game, const LevelData& level)
{
    game.Wait(0.2);
    game.Tap("Level" + QString::number(level.LevelNumber));
}

void VisitResults(Tour& tour)
{
    GameHarness& game = tour.Game;
    MatchPlayer player(game);
    game.Options.Settings.PlayersGroup = "https://example.org/players";
    game.Start();
    const LevelManager& levels = LevelManager::Instance();

    // The same level is opened twice, here as new and again further down once it has been won.
    const LevelData light = levels.LevelListOtherLight.front();
    OpenCard(game, light);
    tour.Shoot("before-new", 2);
    game.Tap("BtnPlay");
    player.WaitForMatch();
    player.Win();
    tour.Shoot("win", 0.6);
    game.Wait(3);
    game.Tap("BtnNext");
    player.WaitForMatch();
    player.Lose();
    tour.Shoot("loss");
    game.Tap("BtnRestart");
    player.WaitForMatch();
    player.Win();
    tour.Shoot("win-second-attempt", 3);
    game.Tap("PopupWinLose/BtnClose");
    game.WaitForScene("Riddles");

    OpenCard(game, light);
    tour.Shoot("before-solved");
    game.PressBack();
    game.Tap("TabFree");
    OpenCard(game, levels.LevelListFree.front());
    tour.Shoot("before-free-play");
    game.PressBack();

    player.Open(levels.LevelListOtherHard.front());
    player.Win();
    tour.Shoot("win-hard", 1.6);
    game.Wait(2);
    game.Tap("BtnRewardX2");
    // The button stays until the doubling is through, so its going is the sign that the new amount
    // can be shown.
    game.WaitUntil([&] { return !game.IsShown("BtnRewardX2"); });
    tour.Shoot("doubled", 2.2);

    player.Open(DailyPuzzle::LevelOf(game.Clock.Today()));
    player.Win();
    tour.Shoot("win-daily", 1);
    game.Wait(2);
    // White mates in one: a1-a8, with the king on g8 behind its own pawns.
    player.Open(MatchPlayer::CustomLevel("6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1"));
    player.Win();
    tour.Shoot("win-custom", 2.5);
}

// Both pictures come from one run of the popup: the settle times add up, so the second is taken
// about 2 seconds in.
void VisitRewardPopup(Tour& tour)
{
    GameHarness& game = tour.Game;
    game.Start();
    UIManager::Instance()
        .CreateNewUIElement<PopupReward>(UiElementType::PopupReward)
        ->Initialized(DailyRewardType::Coins, 50, {});
    tour.Shoot("shown", 0.9);
    tour.Shoot("flying", 1.1);
}

const Tour::Leg results("results", VisitResults);
const Tour::Leg reward("reward", VisitRewardPopup);

} // namespace
