/*
 * Sends positions to the engine's driver and writes down, in order, what it announces: a move, a
 * move with "hint " before it, or "failed". An answer is held back for about two seconds of game
 * time, so the tests advance the clock to just before or just after that moment. One long position
 * serves to show that a running search can be replaced, or ended together with its driver.
 */
#include "gameplay/match/QuorinScriptObject.h"

#include "platform/engine/Stage.h"
#include "support/GameHarness.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString MateInOne = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1";
const QString Crowded = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 20";

class QuorinScriptObjectTest : public testing::Test
{
protected:
    QuorinScriptObjectTest()
    {
        game.StartEngine();
        driver = AddComponent<QuorinScriptObject>(Stage::Instance().OverlayRoot());
        driver->Answered.Subscribe(
            driver, [this](const QString& move, bool isHelp) { heard << (isHelp ? "hint " + move : move); });
        driver->Failed.Subscribe(driver, [this] { heard << "failed"; });
    }

    /// Starts a search that would take minutes.
    void StartLongSearch()
    {
        driver->SetDeep("10");
        driver->SetRequest(Crowded, false);
        // The depth goes back to 2 only after the request is made, so the running search stays
        // long while the next request is short.
        driver->SetDeep("2");
    }

    GameHarness game;
    QuorinScriptObject* driver = nullptr;
    QStringList heard;
};

TEST_F(QuorinScriptObjectTest, AnswersWithTheMoveAfterThePause)
{
    driver->SetRequest("7k/P5pp/8/8/8/8/8/K7 w - - 0 1", false);
    // The checks stand on both sides of the pause: nothing at 1.9 seconds, an answer by 2.1.
    game.Wait(1.9);
    EXPECT_THAT(heard, IsEmpty());
    game.Wait(0.2);
    ASSERT_EQ(heard.size(), 1);
    // A queen and a rook on a8 both mate, so either promotion is right.
    EXPECT_THAT(heard.last().toStdString(), testing::MatchesRegex("a7-a8=[QR]"));
}

TEST_F(QuorinScriptObjectTest, AHintIsSearchedDeeplyWhateverTheEnginesOwnDepth)
{
    driver->SetDeep("1");
    // White mates in two: after a1-a6, b7xa6 allows b6-b7, and a bishop move allows a6xa7. A depth
    // of 1 cannot see this, so the hint must have looked further.
    driver->SetRequest("kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1", true);
    game.Wait(2.1);
    EXPECT_THAT(heard, ElementsAre("hint a1-a6"));
}

TEST_F(QuorinScriptObjectTest, NoLegalMoveIsAnEmptyAnswerAtOnceButABadPositionIsAFailure)
{
    // In the first position Black is already mated, which is a valid position with no move. The
    // other two cannot be read as positions at all.
    for (const char* fen : {"R5k1/5ppp/8/8/8/8/8/4K3 b - - 0 1", "not a position", ""}) {
        driver->SetRequest(fen, false);
        game.Step(2);
    }
    EXPECT_THAT(heard, ElementsAre("", "failed", "failed"));
}

TEST_F(QuorinScriptObjectTest, ASearchThatGivesUpWithoutAMoveIsAFailureAndNotAWin)
{
    LogWatch log;
    // The editor accepts this, and its captures fill the move stack before the first move has a score.
    const QString queens = "kb6/bbqQqQqQ/QqQqQqQq/qQqQqQqQ/QqQqQqQq/qQqQqQqQ/QqQqQqBB/6BK w - - 0 1";
    for (const bool isHelp : {false, true}) {
        driver->SetRequest(queens, isHelp);
        game.Step(2);
    }
    // The same broken-off search ends differently for the two kinds of request: the engine's own
    // turn reports a failure, a hint reports an empty move.
    EXPECT_THAT(heard, ElementsAre("failed", "hint "));
    EXPECT_EQ(log.Count("the search has ended abruptly"), 2);
}

TEST_F(QuorinScriptObjectTest, KeepsTheRequestUntilItsAnswerIsTakenAndEachHintOnlyOnce)
{
    driver->SetRequest(MateInOne, true);
    EXPECT_EQ(driver->Request, MateInOne);
    EXPECT_EQ(driver->Answer, "");
    game.Wait(2.1);
    EXPECT_EQ(driver->Request, "");
    // The property holds the move without a dash, while the signal delivers it as a1-a8.
    EXPECT_EQ(driver->Answer, "a1a8");

    driver->SetRequest(MateInOne, false);
    // A new request clears the old answer even when the position is the same.
    EXPECT_EQ(driver->Answer, "");
    game.Wait(2.1);
    EXPECT_THAT(heard, ElementsAre("hint a1-a8", "a1-a8"));
}

TEST_F(QuorinScriptObjectTest, ANewRequestReplacesTheRunningOne)
{
    StartLongSearch();
    driver->SetRequest(MateInOne, false);
    game.Wait(5);
    EXPECT_THAT(heard, ElementsAre("a1-a8"));
}

TEST_F(QuorinScriptObjectTest, NothingIsAnsweredAfterAStopOrTheDriversEnd)
{
    driver->SetRequest(MateInOne, false);
    // One second is still inside the pause, so the stop comes before the answer is due.
    game.Wait(1);
    driver->Stop();
    game.Wait(2);
    StartLongSearch();
    Destroy(driver);
    // The question is static, so it can still be asked when the driver is gone; the long search
    // must have ended with it.
    EXPECT_FALSE(QuorinScriptObject::IsAnySearching());
    game.Wait(3);
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
