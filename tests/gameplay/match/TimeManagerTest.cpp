/*
 * Checks how the match clock charges time under each control, and when it runs, stands or declares
 * a side beaten. SetMovePlayer reports the player's move and hands the clock to the engine;
 * SetMoveByAI does the reverse, and each settles the time of the side that has just moved. The
 * remaining times land in the shared progress object, while fallen flags and ticks are gathered
 * through the two subscriptions. Begin must come first in each test, as it creates the clock.
 */
#include "gameplay/match/TimeManager.h"

#include "framework/popups/UIManager.h"
#include "gameplay/match/GameManager.h"
#include "platform/engine/Stage.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimeManagerTest : public testing::Test
{
protected:
    TimeManagerTest() { game.Start(); }

    /// 100 seconds a game, 30 a move, or 3 moves.
    void Begin(TimeType control, LevelTargetEnum type = LevelTargetEnum::Custom, LevelProgress from = {})
    {
        const LevelData level{
            .PlayerMove = 3, .TimeToStep = 30, .TimeToGame = 100, .LevelType = type, .TimeType = control};
        progress = std::make_shared<LevelProgress>(from);
        GameManager::SetInitTime(level, *progress);
        // Begin may run several times in a test, so the former clock goes first and the records
        // below start empty for the new one.
        Destroy(clock);
        clock = AddComponent<TimeManager>(Stage::Instance().OverlayRoot());
        clock->Init(progress, level);
        clock->TimeIsUp.Subscribe(clock.Get(), [this](PlayerType side) { fallen.push_back(side); });
        clock->TimeChangePlayer.Subscribe(clock.Get(), [this] { ++changes; });
        fallen.clear();
        changes = 0;
    }

    /// A little longer, so that the last of the seconds is counted.
    void Think(int seconds) { game.Wait(seconds + 0.1); }

    GameHarness game;
    LevelProgressPtr progress;
    Ref<TimeManager> clock;
    std::vector<PlayerType> fallen;
    int changes = 0;
};

TEST_F(TimeManagerTest, EachControlSettlesAMoveInItsOwnWayAndTheFirstMoveIsFree)
{
    struct Case
    {
        TimeType Control;
        int Thinking;
        int Left;
    };
    for (const auto& [control, thinking, left] : {
             // The game clock loses the 4 seconds, the move clock is refilled to 30, and Fisher
             // adds 20 after the move: 100 - 4 + 20 = 116. Bronstein gives back up to 15 of the
             // seconds used, so 6 cost nothing and 17 cost 2.
             Case{TimeType::LimitTimeGame, 4, 96},
             Case{TimeType::LimitTimeMove, 4, 30},
             Case{TimeType::FisherControl, 4, 116},
             Case{TimeType::BronsteinControl, 6, 100},
             Case{TimeType::BronsteinControl, 17, 98},
         }) {
        Begin(control);
        const int start = progress->PlayerTime;
        // These two seconds pass before the first move and must not be charged, so the player's
        // time is still the starting value below.
        Think(2);
        clock->SetMovePlayer();
        Think(thinking);
        clock->SetMoveByAI();
        EXPECT_EQ(progress->PlayerTime, start);
        EXPECT_EQ(progress->AITime, left) << static_cast<int>(control);
    }
}

TEST_F(TimeManagerTest, TheDelayPassesBeforeTheClockCounts)
{
    Begin(TimeType::DelayedControl);
    clock->SetMoveByAI();
    clock->SetMovePlayer();
    Think(17);
    clock->SetMoveByAI();
    // The first 15 of the 17 seconds are the delay, so only 2 are taken from 100. The length of
    // the game, checked next, includes the delay.
    EXPECT_EQ(progress->AITime, 98);
    EXPECT_NEAR(clock->GetTimeGame(), 17, 0.2);
}

TEST_F(TimeManagerTest, AFlagFallsOnceForTheSideThatIsToMove)
{
    Begin(TimeType::LimitTimeMove);
    clock->SetMovePlayer();
    // This leaves the clock just short of the 30 seconds. The next wait goes more than two seconds
    // beyond them, and there must still be one flag only.
    Think(29);
    EXPECT_THAT(fallen, IsEmpty());
    Think(3);
    EXPECT_THAT(fallen, ElementsAre(PlayerType::AiMove));
}

TEST_F(TimeManagerTest, AResumeStartsTheClockEvenBeforeTheFirstMove)
{
    Begin(TimeType::LimitTimeGame);
    clock->PauseGame(true);
    Think(2);
    EXPECT_EQ(changes, 0);
    // Ending a pause starts the clock although nobody has moved, and it then ticks once a second.
    clock->PauseGame(false);
    Think(2);
    EXPECT_EQ(changes, 2);
    // Once the clock runs, the first move is settled like any other.
    clock->SetMovePlayer();
    EXPECT_EQ(progress->PlayerTime, 98);

    Begin(TimeType::LimitTimeGame);
    clock->SetMoveByAI();
    Think(2);
    clock->PauseGame(true);
    // Pausing writes the two seconds already used into the progress. The seconds spent in the
    // pause add no tick, so the count below is 2 + 1 = 3.
    EXPECT_EQ(progress->PlayerTime, 98);
    Think(2);
    clock->PauseGame(false);
    Think(1);
    EXPECT_EQ(changes, 3);
}

TEST_F(TimeManagerTest, TheClockStandsUntilTheLastPopupHasClosed)
{
    Begin(TimeType::LimitTimeGame);
    clock->SetMoveByAI();
    UIManager& popups = UIManager::Instance();
    PopupBase* lower = popups.CreateNewUIElement(UiElementType::Dialog);
    // The upper popup closes at once while the lower one stays open, which must be enough to keep
    // the clock standing.
    popups.RemoveElement(popups.CreateNewUIElement(UiElementType::LoadingBar));
    Think(2);
    EXPECT_EQ(changes, 0);

    popups.RemoveElement(lower);
    Think(2);
    EXPECT_EQ(changes, 2);
}

TEST_F(TimeManagerTest, TheEnginesLastReplySpendsTheBudgetAndThePlayerLosesEvenInAResumedMatch)
{
    LevelProgress resumed;
    // A saved reply makes this progress look like that of a match already under way.
    resumed._aiMove[0] = {};
    Begin(TimeType::LimitCountMove, LevelTargetEnum::OtherHard, resumed);
    clock->TakeBackMove(1, 1);
    for (int move = 0; move < 3; ++move) {
        clock->SetMovePlayer();
        // The budget is three moves. The player's third move does not end it yet; the flag falls
        // with the reply that follows, so that the last move still gets its answer.
        EXPECT_THAT(fallen, IsEmpty());
        clock->SetMoveByAI();
    }
    EXPECT_THAT(fallen, ElementsAre(PlayerType::PlayerMove));
}

TEST_F(TimeManagerTest, UndoingTheEnginesOpeningMoveHandsItTheClock)
{
    Begin(TimeType::LimitTimeGame);
    clock->SetMoveByAI();
    Think(3);
    // The player's 3 seconds are settled by the undo, giving 97, and the engine's clock then runs
    // for 1 second, giving 99.
    clock->TakeBackMove(0, 1);
    Think(1);
    clock->SetMoveByAI();
    EXPECT_EQ(progress->PlayerTime, 97);
    EXPECT_EQ(progress->AITime, 99);
}

TEST_F(TimeManagerTest, AFreeLevelHasNoClockWhateverItsControl)
{
    Begin(TimeType::LimitTimeMove, LevelTargetEnum::Free);
    clock->SetMovePlayer();
    clock->PauseGame(false);
    Think(2);
    EXPECT_EQ(changes, 0);
}

} // namespace
