/*
 * Plays custom games through the screens, from the board editor and the clock settings to the list
 * of the player's own games. The fixture starts the game once, and its helpers lead from the menu
 * into a match and back to the list. The tests then follow a game through leaving, a restart, a
 * reset and deletion, and check how new games are numbered.
 */
#include "data/progress/LevelsStorage.h"
#include "gameplay/match/GameManager.h"
#include "support/EditorPlayer.h"
#include "support/MatchPlayer.h"

#include <gtest/gtest.h>

namespace {

// The same four pieces that StartNewGame arranges; a reset must bring a game back to exactly this
// text.
const QString Position = "4k3/7p/8/8/8/8/P7/4K3 w KQkq - 0 1";

class CustomGame : public testing::Test
{
protected:
    CustomGame() { game.Start(); }

    /// Drags the position together and starts it with a Fischer clock of 5:10.
    void StartNewGame(bool asBlack)
    {
        editor.Open();
        editor.Arrange("Ke1 Pa2 ke8 ph7");
        if (asBlack)
            game.Tap("BtnSelectBlackColor");
        game.Tap("BtnPlayCustomGame");
        // The button steps through the kinds of clock, so the loop counts on Fischer being among
        // them.
        while (game.TextOf("TimeControlName") != "Fischer")
            game.Tap("BtnSelectTypePreview");
        if (game.TextOf("TimeControlLength") == "05:00")
            game.Tap("BtnSelectLenghtNext");
        game.Tap("PopupCustomSettings/BtnPlayCustomGame");
        player.WaitForMatch();
    }

    void LeaveForMyGames()
    {
        player.Leave();
        game.Tap("TabMyGames");
        game.Wait(0.2);
    }

    void HoldAndAnswer(const QString& card, const QString& button)
    {
        game.Hold(game.Get(card), 1.2);
        game.Tap(button);
    }

    // The game comes first because both players keep hold of it from their initializers.
    GameHarness game;
    EditorPlayer editor{game};
    MatchPlayer player{game};
};

// Both passes look for Level0, which works because the first one deletes its game at the end.
TEST_F(CustomGame, IsPlayedLeftResumedResetAndDeletedAsEitherSide)
{
    for (const bool asBlack : {false, true}) {
        SCOPED_TRACE(asBlack ? "as Black" : "as White");
        StartNewGame(asBlack);
        const LevelData level = GameManager::Instance()->LevelData();
        EXPECT_EQ(level.FEN, Position);
        EXPECT_EQ(level.PieceColor, asBlack ? -1 : 1);
        EXPECT_EQ(level.TimeType, TimeType::FisherControl);
        // 5 * 60 + 10 = 310 for the 5:10 clock.
        EXPECT_EQ(level.TimeToGame, 310);

        player.WaitForTurn();
        player.Play(asBlack ? "h7h5" : "a2a4");
        // Waits for the opponent's reply, so that the position noted next is not caught between
        // two moves.
        player.WaitForTurn();
        const BoardPlayer::Position left = player.PiecesOnScreen();
        LeaveForMyGames();

        game.Restart();
        game.Tap("Level0");
        game.Tap("PopupLoadOut/BtnPlay");
        player.WaitForMatch();
        EXPECT_EQ(player.PiecesOnScreen(), left);
        LeaveForMyGames();

        // In this dialog BtnCancel resets the game to its first position and BtnOk deletes it.
        HoldAndAnswer("Level0", "BtnCancel");
        EXPECT_EQ(LevelsStorage::Instance().FindCustomProgress(0)->LastFEN, Position);
        HoldAndAnswer("Level0", "BtnOk");
        EXPECT_TRUE(game.IsShown("NoLevels"));
    }
}

TEST_F(CustomGame, ANewOneNeverTakesTheNumberOfOneThatExists)
{
    for (int made = 0; made < 2; ++made) {
        StartNewGame(false);
        LeaveForMyGames();
    }
    // Games 0 and 1 exist and 0 goes, which leaves one. A number taken from the count would be 1
    // again and clash with the game that remains; the new one must get 2.
    HoldAndAnswer("Level0", "BtnOk");
    StartNewGame(false);
    LeaveForMyGames();
    EXPECT_TRUE(game.IsShown("Level1") && game.IsShown("Level2"));
}

} // namespace
