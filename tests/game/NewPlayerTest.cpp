/*
 * Plays a new player's first session in the harness: wins the first level, goes on to the next,
 * loses it, restarts it and leaves it unsolved. The wallet, the score and the level cards are then
 * checked twice by the same loop, first in the running game and then after game.Restart(), so the
 * second pass shows what outlived the restart.
 */
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "support/MatchPlayer.h"
#include "support/Wallet.h"

#include <gtest/gtest.h>

namespace {

TEST(NewPlayer, WinsIsPaidGoesOnLosesRestartsAndFindsItAllAgainAfterARestart)
{
    GameHarness game;
    MatchPlayer player(game);
    game.Start();
    const Wallet start = Wallet::Now();
    const LevelData first = LevelManager::Instance().LevelListOtherLight.front();
    const auto cardOf = [](const LevelData& level) { return "Level" + QString::number(level.LevelNumber); };

    game.Tap(cardOf(first));
    game.Wait(0.3);
    game.Tap("BtnPlay");
    player.WaitForMatch();
    player.Win();
    EXPECT_TRUE(game.IsShown("WinRibbon"));
    EXPECT_FALSE(game.IsShown("BtnRestart"));
    game.WaitUntil(
        [&] { return game.TextOf("PopupWinLose/btnShopEnergy/Count") == QString::number(start.Energy + 1); });
    // Must be read while the win popup is still up. The lost and the abandoned match that follow
    // must add nothing to it, as the stored score is compared with it at the end.
    const int score = game.TextOf("RewardScore").toInt();

    const LevelData second = LevelManager::Instance().GetNextLevel(first);
    game.Tap("BtnNext");
    player.WaitForMatch();
    EXPECT_EQ(player.PiecesOnScreen(), player.PiecesOf(second.FEN));
    player.Lose();
    EXPECT_TRUE(game.IsShown("LoseRibbon"));
    EXPECT_FALSE(game.IsShown("BtnNext"));
    EXPECT_FALSE(game.IsShown("BtnRewardX2"));

    game.Tap("BtnRestart");
    player.WaitForMatch();
    // The same position as on the first opening: a restart goes back to the level's own FEN and
    // not to where the match was lost.
    EXPECT_EQ(player.PiecesOnScreen(), player.PiecesOf(second.FEN));
    player.Leave();

    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts ? "after the restart" : "before the restart");
        if (restarts)
            game.Restart();
        // One energy for the win is the whole change, so the loss and the restart have neither
        // paid nor cost anything.
        EXPECT_EQ(start.Gained(), Wallet{.Energy = 1});
        EXPECT_EQ(game.TextOf("btnShopEnergy/Count"), QString::number(start.Energy + 1));
        EXPECT_EQ(LevelsStorage::Instance().Score(), score);
        EXPECT_EQ(LevelsStorage::Instance().MaxOpenLevelOtherLight, 1);

        game.Tap("BtnMyWorks");
        game.Wait(0.3);
        EXPECT_TRUE(game.IsShown(cardOf(first) + "/Solved"));
        EXPECT_FALSE(game.IsShown(cardOf(second)));
        game.Tap("BtnLibrary");
        game.Wait(0.3);
        EXPECT_TRUE(game.IsShown(cardOf(second)));
        EXPECT_FALSE(game.IsShown(cardOf(second) + "/Solved"));
    }
}

} // namespace
