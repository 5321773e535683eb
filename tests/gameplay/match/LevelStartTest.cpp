/*
 * Tests how an attempt at a level begins: what reward it offers, and whether stored progress is
 * resumed or started afresh. Begin fetches the progress for an attempt, and Play stores a game in
 * it with one move, a later position and a score, where 0 leaves the level unfinished and 40
 * solves it. The tests then ask for the reward or begin again to see what became of that game.
 */
#include "gameplay/match/LevelStart.h"

#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "gameplay/match/GameConfig.h"
#include "gameplay/match/GameManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

const QString LaterPosition = "7k/8/8/8/8/8/8/K7 w - - 0 1";

class LevelStartTest : public testing::Test
{
protected:
    LevelStartTest()
    {
        game.Start();
        builtIn = *LevelManager::Instance().FindLevel(0);
        builtIn.TimeType = TimeType::LimitCountMove;
        builtIn.PlayerMove = 3;
        // The copy keeps the number, so progress looked up by number alone would mix the two
        // levels.
        custom = builtIn;
        custom.IsCustom = true;
        custom.LevelType = LevelTargetEnum::Custom;
    }

    static LevelProgressPtr Begin(const LevelData& level) { return GameManager::UpdateLevelProgress(level, "{}"); }

    static void Play(const LevelData& level, int score)
    {
        const LevelProgressPtr progress = Begin(level);
        // An empty move is enough to make the list non-empty, so that a restart can be seen to
        // clear it.
        progress->_allMove[1] = {};
        progress->LastFEN = LaterPosition;
        progress->PlayerMove = 1;
        progress->Score = score;
        LevelsStorage::Instance().UpdateLevelProgress(level, progress, "{}");
    }

    GameHarness game;
    LevelData builtIn;
    /// Has the built-in level's number.
    LevelData custom;
};

TEST_F(LevelStartTest, OnlyTheFirstAttemptAtALevelPaysAndEachLevelHasItsOwn)
{
    for (const LevelData& level : {builtIn, custom}) {
        EXPECT_EQ(LevelStart::RewardOf(level), RewardType::New);
        // Beginning is enough to use up the first attempt: the reward is gone before any move is
        // made.
        Begin(level);
        EXPECT_EQ(LevelStart::RewardOf(level), RewardType::Unavailable);
        Play(level, 40);
        EXPECT_EQ(LevelStart::RewardOf(level), RewardType::Complete);
    }
}

TEST_F(LevelStartTest, AnUnfinishedGameIsResumedAndASolvedOneStartsAgainWithItsScore)
{
    for (const LevelData& level : {builtIn, custom}) {
        Play(level, 0);
        EXPECT_EQ(Begin(level)->LastFEN, LaterPosition);
        EXPECT_EQ(Begin(level)->PlayerMove, 1);

        Play(level, 40);
        const LevelProgressPtr again = Begin(level);
        EXPECT_EQ(again->LastFEN, level.FEN);
        EXPECT_TRUE(again->_allMove.empty());
        EXPECT_EQ(again->PlayerMove, 3);
        EXPECT_EQ(again->Score, 40);
        // Compares pointers: the restarted progress is the stored object itself, with position,
        // moves and budget reset and the score kept.
        EXPECT_EQ(again, LevelsStorage::Instance().ProgressOf(level));
    }
}

TEST_F(LevelStartTest, ADailyPuzzleAlwaysStartsAfreshAndPaysUntilItsDayIsSolved)
{
    const QDate day = game.Clock.Today();
    LevelData daily = builtIn;
    daily.LevelType = LevelTargetEnum::Daily;
    daily.LevelNumber = day.dayOfYear() + day.year();

    Play(daily, 0);
    EXPECT_EQ(Begin(daily)->LastFEN, daily.FEN);
    UserStorage::Instance().SetDailyComplete(day.addDays(-1));
    // The daily level has already been begun, which would make the reward of another level
    // unavailable. Here the last solved day decides, and yesterday's does not count for today.
    EXPECT_EQ(LevelStart::RewardOf(daily), RewardType::New);
    UserStorage::Instance().SetDailyComplete(day);
    EXPECT_EQ(LevelStart::RewardOf(daily), RewardType::Complete);
}

TEST_F(LevelStartTest, ADailyPuzzleThatIsPlayedIntoTheNewYearKeepsItsDay)
{
    const QDate newYear(2029, 1, 1);
    for (const QDate day : {QDate(2028, 12, 1), QDate(2028, 12, 31), newYear}) {
        game.Clock.Set(newYear.startOfDay());
        // The sum can fit two years: 1 December 2028 gives 336 + 2028 = 2364, and 1 December 2029
        // gives 335 + 2029, the same. With the clock at 1 January 2029, the day that has already
        // been is the right one.
        EXPECT_EQ(LevelStart::DayOf({.LevelNumber = day.dayOfYear() + day.year()}), day);
    }
}

TEST_F(LevelStartTest, ASavedPositionThatCannotBePlayedIsGivenUp)
{
    // Begin hands out the stored progress, so this writes into the saved game. The text has two
    // rows and no king, and the next Begin must fall back to the level's own position.
    Begin(builtIn)->LastFEN = "8/8 w";
    EXPECT_EQ(Begin(builtIn)->LastFEN, builtIn.FEN);
}

TEST(GameConfigTest, StartsWhereItsProgressStandsOrElseAtTheLevelsPosition)
{
    const LevelData level{.LevelNumber = -1, .FEN = "start"};
    // Without stored progress the config makes its own and notes the custom flag there. The number
    // -1 marks the level as a tutorial.
    const GameConfig fresh(level, true);
    EXPECT_EQ(fresh.FEN, "start");
    EXPECT_TRUE(fresh.LevelProgress->IsCustom && fresh.IsTutorial());

    const auto stored = std::make_shared<LevelProgress>();
    stored->LastFEN = LaterPosition;
    EXPECT_EQ(GameConfig(level, false, stored).FEN, LaterPosition);
    // The config also writes its level into the progress it was given, which the caller shares.
    EXPECT_EQ(stored->LevelData, level);
}

} // namespace
