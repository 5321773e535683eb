/*
 * Opens levels through links of the orlendo scheme and checks that a link behaves like a tap on
 * the level's card. A link arrives either in the options before the start or through LinkActivated
 * while the game runs, and its number is a position in LevelListAll. The tests cover cold start,
 * pause, solved, new and locked levels, and numbers that name no level, and watch that scores,
 * rewards and keys stay right.
 */
#include "data/levels/LevelManager.h"
#include "platform/engine/Stage.h"
#include "platform/ports/ILinks.h"
#include "screens/levels/LevelItem.h"
#include "support/MatchPlayer.h"
#include "support/PlayedLevels.h"
#include "support/Wallet.h"

#include <gtest/gtest.h>

namespace {

class LevelLink : public testing::Test
{
protected:
    // Compares the pieces on the board with the level's starting position, so a level resumed from
    // a saved position would fail.
    void ExpectToOpen(int position)
    {
        Player.WaitForMatch();
        EXPECT_EQ(Player.PiecesOnScreen(),
                  BoardPlayer::PiecesOf(LevelManager::Instance().LevelListAll.at(position).FEN));
    }

    GameHarness Game;
    MatchPlayer Player{Game};
};

TEST_F(LevelLink, OpensItsLevelAtAColdStartAndInARunningGame)
{
    // Set before Start, so the link is already there when the game comes up.
    Game.Options.Link = "orlendo://open?id=level&number=11";
    Game.Start();
    ExpectToOpen(11);

    Resolve<ILinks>().LinkActivated.Raise("orlendo://open?id=level&number=40");
    Game.Wait(1);
    ExpectToOpen(40);
}

TEST_F(LevelLink, ThatComesDuringAPauseOpensOnResumeAndKeepsTheScore)
{
    Game.Start();
    const LevelData level = LevelManager::Instance().LevelListAll.at(3);
    MarkAsPlayed(level, 1);

    Game.Pause();
    Resolve<ILinks>().LinkActivated.Raise("orlendo://open?id=level&number=3");
    // Lets a frame pass while paused, so the link is really met during the pause and not only at
    // the resume.
    Game.Step();
    Game.Resume();

    ExpectToOpen(3);
    EXPECT_TRUE(LevelsStorage::Instance().ProgressOf(level)->IsFinished());
}

TEST_F(LevelLink, ToASolvedLevelPlaysItAgainAndKeepsItsWin)
{
    Game.Start();
    const LevelData level = LevelManager::Instance().LevelListAll.at(10);
    MarkAsPlayed(level, 1);
    const LevelsStorage& storage = LevelsStorage::Instance();
    const int score = storage.Score();

    Resolve<ILinks>().LinkActivated.Raise("orlendo://open?id=level&number=10");
    Game.Wait(1);
    ExpectToOpen(10);
    Player.Leave();

    // Playing again and leaving midway must not replace the stored win with an unfinished game,
    // nor lower the score.
    EXPECT_TRUE(storage.ProgressOf(level)->IsFinished());
    EXPECT_EQ(storage.Score(), score);
}

TEST_F(LevelLink, ToANeverPlayedLevelLeavesItTheRewardOfTheFirstAttempt)
{
    Game.Start();
    const LevelData level = LevelManager::Instance().LevelListAll.at(9);
    // A locked level would ask for keys and not open, so the rest of the test needs an open one.
    ASSERT_FALSE(LevelItem::IsLocked(level));
    const Wallet before = Wallet::Now();

    Resolve<ILinks>().LinkActivated.Raise("orlendo://open?id=level&number=9");
    Game.Wait(1);
    ExpectToOpen(9);
    Player.Win();
    // The reward arrives some time after the win, hence the wait with a limit.
    Game.WaitUntil([&] { return before.Gained().Energy > 0; }, 10);
}

TEST_F(LevelLink, ToALockedLevelAsksForItsKeysAsItsCardDoes)
{
    Game.Start();
    const LevelList& levels = LevelManager::Instance().LevelListAll;
    // Starts at the second entry because number 0 opens no level, as the test of bad numbers
    // shows.
    const auto locked = std::ranges::find(levels.begin() + 1, levels.end(), true, &LevelData::Lock);
    ASSERT_NE(locked, levels.end());
    const auto position = static_cast<int>(locked - levels.begin());
    const QString link = QString("orlendo://open?id=level&number=%1").arg(position);
    // Added before the wallet is noted, so that these keys do not count in Gained.
    UserStorage::Instance().ModifyBoostType(UserStorage::UserBoostType::Key, 3);
    const Wallet before = Wallet::Now();

    Resolve<ILinks>().LinkActivated.Raise(link);
    Game.Wait(2);
    EXPECT_TRUE(Game.IsShown("PopupShowLock"));
    EXPECT_EQ(Stage::Instance().ActiveSceneName(), "Riddles");
    Game.PressBack();
    // Closing the popup must cost nothing; only the button in it may spend keys.
    EXPECT_EQ(before.Gained(), Wallet{});
    EXPECT_FALSE(LevelsStorage::Instance().ProgressOf(*locked)->IsUnloked) << "the link must not unlock it";

    // The same link again, now accepted with the popup's button, which takes five keys and leads
    // into the match.
    Resolve<ILinks>().LinkActivated.Raise(link);
    Game.Wait(2);
    Game.Tap("BtnGetKey");
    ExpectToOpen(position);
    EXPECT_EQ(before.Gained(), (Wallet{.Keys = -5}));
}

TEST_F(LevelLink, ToNoLevelLeavesTheMenuStanding)
{
    Game.Start();
    // Below the range, the excluded zero, and far past the end of the list.
    for (const char* number : {"-1", "0", "999999"}) {
        Resolve<ILinks>().LinkActivated.Raise(QString("orlendo://open?id=level&number=") + number);
        Game.Wait(2);
        EXPECT_EQ(Stage::Instance().ActiveSceneName(), "Riddles") << number;
    }
}

TEST_F(LevelLink, TheTestButtonOfTheSettingsOpensLevelFive)
{
    // Set before Start, like the link of the cold start, so that the settings screen comes up with
    // its test button.
    Game.Options.Settings.Development = true;
    Game.Start();
    Game.Tap("BtnSettings");
    Game.Tap("BtnDeepLink");

    ExpectToOpen(5);
}

} // namespace
