/*
 * Asks for the rules from the settings, in the menu and during a match, and checks what leaving
 * costs. In the menu the rules open at once; in a match a question comes first. Confirming it
 * resets the level's progress only for a puzzle of the pack that is not yet solved.
 */
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "platform/engine/Stage.h"
#include "support/MatchPlayer.h"
#include "support/PlayedLevels.h"

#include <gtest/gtest.h>

namespace {

class Help : public testing::Test
{
protected:
    Help() { Game.Start(); }

    void AskForTheRules()
    {
        Game.Tap("BtnSettings");
        Game.Tap("PopupSettings/BtnHelp");
    }

    /// Leaves a match for the rules, and counts the levels whose progress that resets.
    int ResetsOnLeaving(const LevelData& level)
    {
        Player.Open(level);
        int resets = 0;
        // Ties the subscription to this call. It is declared after the counter and so destroyed
        // before it, while the callback still has a valid reference.
        QObject owner;
        LevelsStorage::Instance().ResetLevel.Subscribe(&owner, [&resets] { ++resets; });
        AskForTheRules();
        Game.Tap("BtnOk");
        Game.WaitForScene("Rules");
        return resets;
    }

    GameHarness Game;
    MatchPlayer Player{Game};
};

TEST_F(Help, InTheMenuOpensTheRulesAtOnce)
{
    AskForTheRules();

    EXPECT_NO_THROW(Game.WaitForScene("Rules"));
}

TEST_F(Help, InAMatchCanBeTakenBack)
{
    Player.Open(LevelManager::Instance().LevelListOtherHard.front());
    AskForTheRules();
    Game.Tap("BtnCancel");
    Game.Wait(1);

    EXPECT_EQ(Stage::Instance().ActiveSceneName(), "Game");
    EXPECT_TRUE(Game.IsShown("PopupSettings"));
}

TEST_F(Help, ResetsAPuzzleOfThePackAndNoOtherGame)
{
    const LevelData hard = LevelManager::Instance().LevelListOtherHard.front();
    LevelData daily = hard;
    // Differs from the hard level in its type alone, so the type decides whether there is a reset.
    daily.LevelType = LevelTargetEnum::Daily;

    EXPECT_EQ(ResetsOnLeaving(hard), 1);
    EXPECT_EQ(ResetsOnLeaving(daily), 0);
    EXPECT_EQ(ResetsOnLeaving(LevelManager::Instance().LevelListFree.front()), 0);
    EXPECT_EQ(ResetsOnLeaving(MatchPlayer::CustomLevel(hard.FEN)), 0);
}

TEST_F(Help, KeepsTheWinOfAPuzzleThatIsPlayedAgain)
{
    const LevelData solved = LevelManager::Instance().LevelListOtherLight.front();
    // Marked before the match is opened, so that leaving meets a puzzle already won.
    MarkAsPlayed(solved, 1);

    EXPECT_EQ(ResetsOnLeaving(solved), 0);
    EXPECT_TRUE(LevelsStorage::Instance().ProgressOf(solved)->IsFinished());
}

} // namespace
