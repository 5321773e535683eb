/*
 * Opens the popup that comes before a match by tapping a level's card, and checks what it says of
 * new, started, solved and custom levels. Progress comes from MarkAsPlayed or from matches that
 * MatchPlayer plays to a win or a loss. Several tests go on into the match or restart the game, to
 * see that popup, board and stored progress agree.
 */
#include "data/levels/LevelManager.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/diagram/UIBoard.h"
#include "gameplay/match/GameManager.h"
#include "platform/ui/ProgressBar.h"
#include "services/localization/LocalizationManager.h"
#include "support/MatchPlayer.h"
#include "support/PlayedLevels.h"
#include "support/Wallet.h"

#include <gtest/gtest.h>

namespace {

class BeforeLevel : public testing::Test
{
protected:
    BeforeLevel() { Game.Start(); }

    // The level's card must be on the tab that is open. The waits let the list settle before the
    // tap and the popup open after it.
    void OpenCard(const LevelData& level)
    {
        Game.Wait(0.3);
        Game.Tap("Level" + QString::number(level.LevelNumber));
        Game.Wait(0.3);
    }

    bool Says(const QString& label, const char* key) const
    {
        return Game.TextOf(label) == LocalizationManager::Instance().GetString(key);
    }

    GameHarness Game;
    // Works on Game, so it has to be declared after it.
    MatchPlayer Player{Game};
};

TEST_F(BeforeLevel, ANewLevelShowsItsRewardWithoutPayingIt)
{
    const Wallet before = Wallet::Now();
    Game.Tap("TabMedium");
    OpenCard(LevelManager::Instance().LevelListOtherMedium.front());
    // Gives the reward bar time to reach its final value before it is compared.
    Game.Wait(4);
    EXPECT_EQ(Game.TextOf("Strength"), "Difficulty: Medium");
    EXPECT_EQ(Game.TextOf("TimeLine"), "You have 2 moves");
    EXPECT_EQ(Game.TextOf("SlotKey/Amount"), "+2");
    EXPECT_DOUBLE_EQ(static_cast<ProgressBar&>(Game.Get("RewardFill")).Value(), 0.5);
    EXPECT_TRUE(Game.IsShown("Advice"));
    EXPECT_FALSE(Game.IsShown("BtnRestart"));

    Game.Tap("PopupLoadOut/BtnClose");
    // The popup announced two keys, but opening and closing it must leave the wallet as it was.
    EXPECT_EQ(before.Gained(), Wallet{});
}

TEST_F(BeforeLevel, AStartedLevelGoesOnWithoutARewardAndASolvedOneStartsAfreshKeepingItsWin)
{
    const LevelList& light = LevelManager::Instance().LevelListOtherLight;
    // A copy, because the level is still needed after the restart below.
    const LevelData solved = light[1];
    MarkAsPlayed(light[0], 0);
    MarkAsPlayed(solved, 1);
    AppSettings::SetSessionId(4);
    const int score = LevelsStorage::Instance().Score();

    OpenCard(light[0]);
    // Neither level offers a reward, but the reasons differ: this text is for a started level, the
    // one further down for a solved one.
    EXPECT_TRUE(Says("NoReward", "_no_reward_2_title"));
    EXPECT_TRUE(Game.IsShown("BtnPlay"));
    EXPECT_FALSE(Game.IsShown("Advice"));
    Game.PressBack();

    OpenCard(solved);
    EXPECT_TRUE(Says("NoReward", "_no_reward_title"));
    EXPECT_FALSE(Game.IsShown("BtnPlay"));
    Game.Tap("BtnRestart");
    Player.WaitForMatch();
    // The replay starts from the level's own position, and starting it leaves the score alone.
    EXPECT_EQ(Player.PiecesOnScreen(), Player.PiecesOf(solved.FEN));
    EXPECT_EQ(LevelsStorage::Instance().Score(), score);

    // Leaving before a move is made must not take the win away.
    Game.PressBack();
    Game.Tap("BtnCancel");
    Game.WaitForScene("Riddles");
    // After a restart the progress has to come from the disk, so a win lost in the save would show
    // here.
    Game.Restart();
    const LevelProgressPtr progress = LevelsStorage::Instance().ProgressOf(solved);
    EXPECT_TRUE(progress->IsFinished());
    EXPECT_EQ(progress->Stars, 1);
    EXPECT_EQ(LevelsStorage::Instance().Score(), score);
    Game.Wait(0.3);
    EXPECT_TRUE(Game.IsShown("Level" + QString::number(solved.LevelNumber) + "/Solved"));
}

TEST_F(BeforeLevel, ALostReplayOfASolvedLevelShowsWhatItsSaveHolds)
{
    const LevelData level = LevelManager::Instance().LevelListOtherLight.front();
    OpenCard(level);
    Game.Tap("BtnPlay");
    Player.WaitForMatch();
    Player.Win();
    Game.Tap("PopupWinLose/BtnClose");
    Game.WaitForScene("Riddles");
    OpenCard(level);
    Game.Tap("BtnRestart");
    Player.WaitForMatch();
    Player.Lose();
    Game.Tap("PopupWinLose/BtnClose");
    Game.WaitForScene("Riddles");

    // Joins the line about moves and the piece type of each square into one string, so that two
    // openings of the popup can be compared at once.
    const auto shown = [this] {
        QString text = Game.TextOf("TimeLine") + ' ';
        for (const auto& square : GetComponent<UIBoard>(&Game.Get("Position"))->uIPieces)
            text += QString::number(static_cast<int>(square.Type)) + ',';
        return text;
    };
    OpenCard(level);
    const QString beforeRestart = shown();
    // The first reading comes from the session that played the lost match, the second from its
    // save. They must not differ.
    Game.Restart();
    OpenCard(level);
    EXPECT_EQ(shown(), beforeRestart);
    EXPECT_TRUE(Game.IsShown("BtnRestart"));
}

TEST_F(BeforeLevel, ACustomLevelIsJudgedByItsOwnProgress)
{
    const LevelData custom = MatchPlayer::CustomLevel("6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1");
    // The built-in level with the same number is solved and the custom one merely started, so a
    // mix-up of the two would show in the popup.
    MarkAsPlayed(*LevelManager::Instance().FindLevel(custom.LevelNumber), 1);
    MarkAsPlayed(custom, 0);
    Game.Tap("BtnCustom");
    Game.Wait(0.2);
    Game.Tap("TabMyGames");
    OpenCard(custom);

    EXPECT_TRUE(Says("Kind", "riddles_title_custom"));
    Game.Tap("PopupLoadOut/BtnPlay");
    Player.WaitForMatch();
    EXPECT_EQ(Player.PiecesOnScreen(), Player.PiecesOf(custom.FEN));
    // FindProgress gives the built-in level's progress here, which playing its custom namesake
    // must leave finished.
    EXPECT_TRUE(LevelsStorage::Instance().FindProgress(custom.LevelNumber)->IsFinished());
}

TEST_F(BeforeLevel, ASolvedCustomLevelWithoutALimitSaysThereIsNoHurry)
{
    const LevelData custom = MatchPlayer::CustomLevel("6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1");
    MarkAsPlayed(custom, 1);
    // Writes one player's move straight into the stored progress, since MarkAsPlayed plays no
    // match.
    LevelsStorage::Instance().FindCustomProgress(custom.LevelNumber)->_allMove[1] =
        MessageOnBoard(PlayerType::PlayerMove, "a1-a8");
    Game.Tap("BtnCustom");
    Game.Wait(0.2);
    Game.Tap("TabMyGames");
    OpenCard(custom);

    EXPECT_TRUE(Game.IsShown("BtnRestart"));
    EXPECT_TRUE(Says("TimeLine", "SetPlayerProgressTime_UnLimit"));
}

} // namespace
