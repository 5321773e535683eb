/*
 * Compares the texts that LevelHelper builds for time limits, move limits and scores with the
 * exact wording expected. One table covers the kinds of limit, and each row is run through the
 * four text methods.
 */
#include "services/localization/LevelHelper.h"

#include "data/progress/LevelProgress.h"
#include "services/ServicesRoom.h"

using LevelHelperTest = ServicesRoom;

TEST_F(LevelHelperTest, DescribesEachKindOfLimit)
{
    struct Case
    {
        TimeType Type;
        const char* Title;
        const char* Before;
        const char* After;
        const char* Saved;
    };
    constexpr Case Cases[] = {
        {TimeType::LimitTimeGame, "Time per game", "Time per game: 02:05", "Time per game: 02:05",
         "You have 01:01 on the clock"},
        {TimeType::LimitTimeMove, "Time per move", "Time per move: 00:30", "Time per move: 00:30",
         "You have on the clock: 01:01"},
        {TimeType::LimitCountMove, "Move limit", "You have 1 move", "Mate in 1 move",
         "You have 4 left in your move budget"},
        {TimeType::UnLimit, "No limit", "Play at your own pace", "Play at your own pace", "Take all the time you need"},
        {TimeType{8}, "", "Checkmate to win", "Checkmate to win", "Take all the time you need"},
    };
    StartServices();
    const LevelHelper& helper = LevelHelper::Instance();
    // These values feed the Saved column: 61 seconds appear as 01:01, and 4 is the number of moves
    // left.
    LevelProgress progress;
    progress.PlayerTime = 61;
    progress.PlayerMove = 4;

    for (const Case& each : Cases) {
        // Each level has all three limits filled in, so the text can only follow from TimeType.
        // One move also checks the singular.
        const LevelData level{.PlayerMove = 1, .TimeToStep = 30, .TimeToGame = 3725, .TimeType = each.Type};
        EXPECT_EQ(helper.GetShortTitleCustomGame(level), each.Title);
        EXPECT_EQ(helper.SetPlayerTime(level), each.Before);
        EXPECT_EQ(helper.SetPlayerTimeWinLose(level), each.After);
        EXPECT_EQ(helper.SetPlayerProgressTime(level, progress), each.Saved);
    }

    // For a free level the text before the game ignores the move limit, while the one for its end
    // still uses it, here in the plural.
    const LevelData free{.PlayerMove = 2, .LevelType = LevelTargetEnum::Free, .TimeType = TimeType::LimitCountMove};
    EXPECT_TRUE(helper.SetPlayerTime(free).startsWith("Play the position out"));
    EXPECT_EQ(helper.SetPlayerTimeWinLose(free), "Mate in 2 moves");
}

TEST_F(LevelHelperTest, ColoursTheScore)
{
    StartServices();
    LevelProgress progress;

    EXPECT_EQ(LevelHelper::Instance().GetScoreMessage(&progress), "You scored[B][FF0000] 0 [-][-]points");
    progress.Score = 1;
    EXPECT_EQ(LevelHelper::Instance().GetScoreMessage(&progress), "You scored[B][00FF00] 1 [-][-]points");
    // The score is still 1 here, so the custom flag takes precedence over it.
    progress.IsCustom = true;
    EXPECT_EQ(LevelHelper::Instance().GetScoreMessage(&progress), "Custom games are not scored");
}
