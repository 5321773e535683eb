/*
 * Changes settings while a match or the menu is open behind them and checks that the screen
 * follows without being opened again. The tests start the game, open a small position or stay in
 * the menu, and go through one helper that opens the settings, taps the given rows and goes back.
 * They then read labels, marks, pieces, sounds or the fake service's crash log.
 */
#include "data/levels/LevelManager.h"
#include "gameplay/board/BoardView.h"
#include "platform/ui/Sprite.h"
#include "support/MatchPlayer.h"
#include "support/PlayedLevels.h"
#include "support/fakes/FakeServiceSdk.h"

#include <gmock/gmock.h>

namespace {

/// What the settings change in the screen behind them, without that screen being opened again.
class SettingsEffect : public testing::Test
{
protected:
    // One back press ends it, which leaves the settings when the rows are switches. A row that
    // opens a further list, such as BtnLanguage, needs another back press from the caller.
    void TapInSettings(std::initializer_list<const char*> rows)
    {
        Game.Tap("BtnSettings");
        Game.Wait(0.3);
        for (const char* row : rows)
            Game.Tap(row);
        Game.PressBack();
        Game.Wait(0.5);
    }

    // Members are built in this order and destroyed in reverse: the player refers to the game, and
    // the game may be bound to the SDK, so each outlives what uses it.
    FakeServiceSdk Sdk;
    GameHarness Game;
    MatchPlayer Player{Game};
};

TEST_F(SettingsEffect, ARunningMatchFollowsTheViewTheHintsAndTheSound)
{
    Game.Start();
    Player.Open(MatchPlayer::CustomLevel("4k3/7p/8/8/8/8/P7/4K3 w - - 0 1"));
    Player.WaitForTurn();

    TapInSettings({"Switch3D"});
    EXPECT_TRUE(BoardPlayer::View().IsPerspective());
    EXPECT_EQ(Game.TextOf("UIViewLabel"), "3D");

    TapInSettings({"Switch3D", "SwitchShowHint", "SwitchMusic"});
    EXPECT_FALSE(BoardPlayer::View().IsPerspective());
    // Sounds from before this point are dropped, so the empty list below speaks for the move
    // alone.
    Game.Sounds.Played.clear();
    Player.TapSquare("a2");
    EXPECT_EQ(Player.Marked(BasePlane::TypeViewPlane::Hint), "");
    Player.TapSquare("a4");
    Game.Wait(0.8);
    EXPECT_TRUE(Player.PiecesOnScreen().contains("a4"));
    EXPECT_THAT(Game.Sounds.Played, testing::IsEmpty());
}

TEST_F(SettingsEffect, ARunningMatchFollowsTheLanguageInThePlayersScore)
{
    Game.Start();
    Player.Open(MatchPlayer::CustomLevel("4k3/7p/8/8/8/8/P7/4K3 w - - 0 1"));
    // The number is the last word, so "Score: 0" gives "0" and can be joined to either language's
    // caption.
    const QString score = Game.TextOf("Player/Score").section(' ', -1);
    for (const auto& [code, caption] : {std::pair{"Language_ru", "Очки:"}, std::pair{"Language_en-US", "Score:"}}) {
        TapInSettings({"BtnLanguage", code});
        Game.PressBack();
        Game.Wait(0.5);
        EXPECT_EQ(Game.TextOf("Player/Score"), QString(caption) + ' ' + score) << code;
    }
}

TEST_F(SettingsEffect, TheSwitchOfCapturesHidesEqualTradesAsItsLabelSays)
{
    Game.Start();
    // Knight takes knight on d5 and the c6 pawn takes back: one knight lost on each side, an equal
    // trade that shows as two sprites.
    Player.Open(MatchPlayer::CustomLevel("4k3/8/2p5/3n4/8/2N5/P7/4K3 w - - 0 1"));
    Player.Play("c3d5");
    Player.Reply("c6-d5");
    const auto captures = [this] {
        return ComponentsUnder<Sprite>(&Game.Get("PlayerChess")).size() +
               ComponentsUnder<Sprite>(&Game.Get("EnemyChess")).size();
    };
    ASSERT_EQ(captures(), 2U);

    Game.Tap("BtnSettings");
    Game.Wait(0.3);
    EXPECT_EQ(Game.TextOf("SwitchCaptured"), "Hide equal trades");
    Game.PressBack();
    Game.Wait(0.5);
    TapInSettings({"SwitchCaptured"});
    EXPECT_EQ(captures(), 0U);
    TapInSettings({"SwitchCaptured"});
    EXPECT_EQ(captures(), 2U);
}

TEST_F(SettingsEffect, TheMenuFollowsTheHidingOfSolvedLevelsAndTheLanguage)
{
    Game.Start();
    const LevelData level = LevelManager::Instance().LevelListOtherLight.front();
    const QString card = "Level" + QString::number(level.LevelNumber);
    MarkAsPlayed(level, 3);
    EXPECT_TRUE(Game.IsShown(card));
    TapInSettings({"SwitchHideComplete"});
    EXPECT_FALSE(Game.IsShown(card));

    const QString title = Game.TextOf("MenuTitle");
    const QString detail = Game.TextOf("Detail");
    TapInSettings({"BtnLanguage", "Language_ru"});
    Game.PressBack();
    EXPECT_NE(Game.TextOf("MenuTitle"), title);
    EXPECT_NE(Game.TextOf("Detail"), detail);
}

TEST_F(SettingsEffect, TheTestErrorReachesTheCrashReports)
{
    Game.Options.Settings.Development = true;
    Game.BindPorts = [this](Container& container) { Sdk.ProvideIn(container); };
    Game.Start();
    TapInSettings({"BtnNonFatal"});
    EXPECT_THAT(Sdk.CrashLog, testing::Contains("This is a test error, ignore."));
}

} // namespace
