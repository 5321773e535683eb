#include "data/levels/LevelManager.h"
#include "platform/engine/Stage.h"
#include "platform/ports/ILinks.h"
#include "support/MatchPlayer.h"
#include "support/PlayedLevels.h"

#include <gtest/gtest.h>

namespace {

class LevelLink : public testing::Test
{
protected:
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
    Game.Options.Link = "orlendo://open?id=level&number=12";
    Game.Start();
    ExpectToOpen(12);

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
    Game.Step();
    Game.Resume();

    ExpectToOpen(3);
    EXPECT_TRUE(LevelsStorage::Instance().ProgressOf(level)->IsFinished());
}

TEST_F(LevelLink, ToNoLevelLeavesTheMenuStanding)
{
    Game.Start();
    for (const char* number : {"-1", "0", "999999"}) {
        Resolve<ILinks>().LinkActivated.Raise(QString("orlendo://open?id=level&number=") + number);
        Game.Wait(2);
        EXPECT_EQ(Stage::Instance().ActiveSceneName(), "Riddles") << number;
    }
}

TEST_F(LevelLink, TheTestButtonOfTheSettingsOpensLevelFive)
{
    Game.Options.Settings.Development = true;
    Game.Start();
    Game.Tap("BtnSettings");
    Game.Tap("BtnDeepLink");

    ExpectToOpen(5);
}

} // namespace
