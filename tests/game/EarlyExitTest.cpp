/*
 * Checks that a match whose last move is already made is saved and paid exactly once, however the
 * player goes away before the result popup. BeginMate sets up a mate in one, notes the wallet and
 * returns while the piece is still moving. Each test then leaves, closes or minimises the game at
 * that point and compares the storage and the wallet.
 */
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "gameplay/match/GameManager.h"
#include "screens/calendar/DailyPuzzle.h"
#include "support/MatchPlayer.h"
#include "support/Wallet.h"

#include <gtest/gtest.h>

namespace {

/// The player goes between the last move of a match and its result popup.
class EarlyExit : public testing::Test
{
protected:
    static constexpr double SecondsToPay = 7;

    EarlyExit() { game.Start(); }

    static LevelData Hard(int index) { return LevelManager::Instance().LevelListOtherHard.at(index); }
    static bool IsSolved(const LevelData& level) { return LevelsStorage::Instance().ProgressOf(level)->IsFinished(); }

    /// Leaves the mating piece on its way.
    void BeginMate(LevelData level)
    {
        // Ra8 is mate: the king on g8 is shut in by its own pawns on f7, g7 and h7. Only this copy
        // of the level changes, so the win still counts for the caller's level.
        level.FEN = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1";
        level.PieceColor = 1;
        player.Open(level);
        before = Wallet::Now();
        player.TapSquare("a1");
        player.TapSquare("a8");
        // If the match were over already, the tests would no longer cover the gap between move and
        // result.
        ASSERT_FALSE(BoardPlayer::Match().IsGameOver());
    }

    GameHarness game;
    MatchPlayer player{game};
    Wallet before;
};

TEST_F(EarlyExit, AWinIsSavedAndPaidWhetherThePlayerLeavesOrClosesTheWindow)
{
    for (int index = 0; const auto& [seconds, leaves] : {std::pair{0.0, false}, {1.0, false}, {0.5, true}}) {
        SCOPED_TRACE(index);
        // A new level for each case, so that a win saved by an earlier case cannot make a later
        // one pass.
        const LevelData level = Hard(index++);
        BeginMate(level);
        game.Wait(seconds);
        if (leaves)
            player.Leave();
        game.Restart();
        EXPECT_TRUE(IsSolved(level));
        EXPECT_EQ(before.Gained(), (Wallet{1, 2, 3}));
    }
}

TEST_F(EarlyExit, MinimisingPaysAtOnceAndComingBackDoesNotPayAgain)
{
    const QDate day(2024, 5, 12);
    BeginMate(DailyPuzzle::LevelOf(day));
    game.Pause();
    const int score = UserStorage::Instance().DailyScore();
    EXPECT_GT(score, 0);
    EXPECT_TRUE(UserStorage::Instance().IsDailyComplete(day));
    EXPECT_EQ(before.Gained(), Wallet{.Coins = 10});

    game.Resume();
    // Long enough for the payment to come a second time if the resumed match still owed it.
    game.Wait(SecondsToPay);
    EXPECT_EQ(game.FindAll("WinRibbon").size(), 1U);
    game.PressBack();
    game.WaitForScene("Riddles");
    EXPECT_EQ(UserStorage::Instance().DailyScore(), score);
    EXPECT_EQ(before.Gained(), Wallet{.Coins = 10});
}

TEST_F(EarlyExit, ALostGameStartsAfreshAndIsNotLostAgainFromItsLastPosition)
{
    const LevelData level = MatchPlayer::CustomLevel("7k/8/5K2/8/8/8/8/6Q1 w - - 0 1", 1);
    player.Open(level);
    // Qg6 is stalemate: the king on h8 is not in check, but the queen covers g7, g8 and h7. The
    // position left behind has no move to play, so reopening must begin from the level's own FEN.
    player.Play("g1g6");
    player.Leave();
    player.Open(level);
    EXPECT_EQ(player.PiecesOnScreen(), BoardPlayer::PiecesOf(level.FEN));
}

} // namespace
