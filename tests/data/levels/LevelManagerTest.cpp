/*
 * Covers how LevelManager turns a pack into lists by category, turns the OtherLight list with the
 * days, picks the next level and takes in a newer pack. Most expectations rest on list order, so
 * the clock and the solved levels are part of each test's input. The last test follows the path on
 * to the store, whose progress entries must match the pack in use.
 */
#include "data/DataRoom.h"

#include <gmock/gmock.h>

using enum LevelTargetEnum;
using testing::ElementsAre;

namespace {

class LevelManagerTest : public testing::Test, public DataRoom
{};

std::vector<int> Numbers(const LevelList& levels)
{
    std::vector<int> numbers;
    std::ranges::transform(levels, std::back_inserter(numbers), &LevelData::LevelNumber);
    return numbers;
}

} // namespace

TEST_F(LevelManagerTest, SortsThePackByCategoryAndNumbersEachList)
{
    // The numbers run downwards, so pack order and numerical order cannot be confused. The lists
    // keep pack order, and the Undefined level 2 is listed with the OtherHard ones.
    LevelList pack{MakeLevel(6, Free),      MakeLevel(5, OtherHard), MakeLevel(4, Daily),      MakeLevel(3, Free),
                   MakeLevel(2, Undefined), MakeLevel(1, Free),      MakeLevel(0, OtherMedium)};
    Ship(AppPath::LevelsFile(), pack);
    Launch();

    EXPECT_TRUE(Catalogue().InitCompete);
    EXPECT_THAT(Numbers(Catalogue().LevelListAll), ElementsAre(6, 5, 4, 3, 2, 1, 0));
    EXPECT_THAT(Numbers(Catalogue().LevelListFree), ElementsAre(6, 3, 1));
    EXPECT_THAT(Numbers(Catalogue().LevelListOtherHard), ElementsAre(5, 2));
    EXPECT_THAT(Numbers(Catalogue().LevelListOtherMedium), ElementsAre(0));
    // CurrentLevelNumber is the place in the category's list, counted from 1: level 1 comes third
    // after 6 and 3.
    EXPECT_EQ(Catalogue().FindLevel(1)->CurrentLevelNumber, 3);
    EXPECT_EQ(Catalogue().currentLEvelType, OtherLight);
    EXPECT_EQ(Catalogue().GetNextLevel(*Catalogue().FindLevel(2)).LevelNumber, 1) << "Undefined walks the whole pack";
}

TEST_F(LevelManagerTest, TurnsMoreLevelsToTheFrontWithEachNewDay)
{
    Launch();
    // The list starts as 0 to 4 and its last two entries move to the front. The new numbers count
    // from 1, so levels 4 and 3 appear as 5 and 4.
    EXPECT_THAT(Numbers(Catalogue().LevelListOtherLight), ElementsAre(3, 4, 0, 1, 2));
    EXPECT_THAT(Catalogue().newLevelNumbers, ElementsAre(5, 4));

    Clock.AdvanceDays(1);
    // The second launch falls on the same day and must not turn the list again. By now four places
    // have been turned, two for each day.
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        EXPECT_THAT(Numbers(Catalogue().LevelListOtherLight), ElementsAre(1, 2, 3, 4, 0));
        EXPECT_EQ(User().CountNewLevel(), 2);
    }

    // Thirty days away add one more turn of two, not thirty: six places in a list of five leave
    // one, so just level 4 moves to the front.
    Clock.AdvanceDays(30);
    Launch();
    EXPECT_THAT(Numbers(Catalogue().LevelListOtherLight), ElementsAre(4, 0, 1, 2, 3)) << "six turns of five levels";
    EXPECT_THAT(Catalogue().newLevelNumbers, ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(LevelManagerTest, NextLevelSkipsSolvedOnesAndWrapsOnlyFromTheEnd)
{
    Launch(); // The list reads 3, 4, 0, 1, 2.
    const auto after = [](int number) { return Catalogue().GetNextLevel(MakeLevel(number)).LevelNumber; };

    // Level 2 is last in the list, so the search goes on at its start with 3.
    EXPECT_EQ(after(2), 3);
    Play(MakeLevel(0), 10);
    EXPECT_EQ(after(4), 1);
    Play(MakeLevel(1), 10);
    Play(MakeLevel(2), 10);
    // Levels 0, 1 and 2 behind 4 are all solved. The search does not wrap round to the unsolved 3
    // but settles for 1, the last entry but one.
    EXPECT_EQ(after(4), 1) << "with nothing left, the entry before the last";
    EXPECT_EQ(after(1), 1);

    // Daily and custom levels belong to no list to walk, so they come back unchanged.
    for (const LevelData& loner : {MakeLevel(2161, Daily), MakeLevel(0, Custom)})
        EXPECT_EQ(Catalogue().GetNextLevel(loner), loner);
}

TEST_F(LevelManagerTest, ProgressFollowsAPackThatArrivesLater)
{
    // Level 6 earns 30 points and then drops out of the pack. Its save stays on disk, and the
    // score of 30 below shows it counted again once a pack of eight brings the level back.
    Ship(AppPath::LevelsFile(), MakePack(7));
    Launch();
    Play(MakeLevel(6), 30);
    Ship(AppPath::LevelsFile(), MakePack(5));
    Launch();
    const LevelProgressPtr running = Play(MakeLevel(1));
    int completions = 0;
    Catalogue().Initialized({&Listener, [&] { ++completions; }});

    LevelList newer = MakePack(8);
    // Level 0 has not been played and takes the new position. Level 1 has a match running, so its
    // progress object stays the same one and keeps the position it was started with.
    newer[0].FEN = newer[1].FEN = BlackMateFen;
    Server.Requests[AppPath::LevelsFile()].Answer(Serializer::SaveToBytes(newer), Clock.UtcNow());

    EXPECT_EQ(completions, 2);
    ASSERT_EQ(Store().LevelsProgress.size(), 8u);
    EXPECT_EQ(Store().LevelsProgress[0]->LevelData->FEN, BlackMateFen);
    EXPECT_EQ(Store().LevelsProgress[1], running);
    EXPECT_EQ(running->LevelData->FEN, WhiteMateFen);
    EXPECT_EQ(Store().Score(), 30);

    // One that drops levels of the shipped pack would take their progress with them.
    Server.Requests[AppPath::LevelsFile()].Answer(Serializer::SaveToBytes(MakePack(1)), Clock.UtcNow());
    // Saving the running match after the refused pack must still find its entry among the eight.
    Store().UpdateLevelProgress(MakeLevel(1), running, "{}");
    EXPECT_EQ(Store().LevelsProgress.size(), 8u);
    EXPECT_EQ(Store().LevelsProgress[1], running);
    EXPECT_EQ(completions, 2);
}
