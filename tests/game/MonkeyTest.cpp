/*
 * Runs the application for long stretches to catch damage that a short test misses. Random actions
 * must not lose a solved level or drive a currency below zero, and playing level after level must
 * not leave objects in the window. The fixture compares the solved levels after each action and
 * subscribes to resets again whenever the player restarts the application.
 */
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "platform/engine/Stage.h"
#include "support/MatchPlayer.h"
#include "support/RandomPlayer.h"
#include "support/ResidentMemory.h"
#include "support/RunLength.h"

#include <gtest/gtest.h>

#include <set>

namespace {

/// Plays at random and watches that nothing is lost. TAVRIN_MONKEY_ACTIONS makes the run longer, and TAVRIN_SEED
/// different.
class Monkey : public testing::Test
{
protected:
    Monkey()
    {
        game.ShowsDailyOffer = true;
        game.Start();
        Watch();
        player.Restarted = [this] { Watch(); };
    }

    void Check()
    {
        using enum UserStorage::UserBoostType;
        for (const auto currency : {Energy, Coins, Key})
            ASSERT_GE(UserStorage::Instance().GetBoostCount(currency), 0);

        std::set<int> solvedNow = Solved();
        // std::ranges::includes needs both ranges sorted, which std::set ensures. New wins may be
        // added, but no number may vanish.
        ASSERT_TRUE(std::ranges::includes(solvedNow, solved)) << "a solved level was lost";
        solved = std::move(solvedNow);
    }

    GameHarness game;
    RandomPlayer player{game, static_cast<quint32>(RunLength("TAVRIN_SEED", 1))};
    std::set<int> solved;

private:
    static std::set<int> Solved()
    {
        std::set<int> numbers;
        for (const LevelProgressPtr& progress : LevelsStorage::Instance().LevelsProgress) {
            if (progress->IsFinished())
                numbers.insert(progress->LevelData->LevelNumber);
        }
        return numbers;
    }

    void Watch()
    {
        // Starting a level afresh is the one way in which a player gives up a win.
        LevelsStorage::Instance().ResetLevel.Subscribe(&Stage::Instance(), [this] { solved = Solved(); });
    }
};

} // namespace

TEST_F(Monkey, BreaksNothing)
{
    const int actions = RunLength("TAVRIN_MONKEY_ACTIONS", 600);
    // A failed ASSERT only returns from Check, so the loop has to ask HasFailure itself to stop.
    for (int action = 0; action < actions && !HasFailure(); ++action) {
        SCOPED_TRACE("action " + std::to_string(action));
        player.Act();
        Check();
    }
    RecordProperty("solved", static_cast<int>(solved.size()));
    const std::set<QString>& tapped = player.Tapped();
    RecordProperty("tapped", QStringList(tapped.begin(), tapped.end()).join(' ').toStdString());
}

// TAVRIN_LEVELS_IN_A_ROW makes it longer.
TEST(LongSitting, LevelAfterLevelLeavesNothingBehind)
{
    const int count = RunLength("TAVRIN_LEVELS_IN_A_ROW", 6);
    GameHarness game;
    game.Start();
    MatchPlayer player(game);
    const LevelData first = LevelManager::Instance().LevelListOtherLight.front();
    const auto objectsInFirstLevel = [&] {
        // The level is won in between, so its progress is reset to make both counts start alike.
        LevelsStorage::Instance().ResetLevelProgress(first);
        player.Open(first);
        game.Wait(5);
        return ObjectsUnder(Stage::Instance().Window().contentItem()).size();
    };
    const std::size_t objectsAtFirst = objectsInFirstLevel();

    std::string memory;
    for (int level = 0; level < count; ++level) {
        player.Win();
        game.Wait(3);
        game.Screenshot();
        game.Tap("BtnNext");
        player.WaitForMatch();
        // Takes roughly ten samples on a long run: 100 levels give one in every 10, while 6 levels
        // give a step of 1 and six samples.
        if (level % std::max(1, count / 10) == 0)
            memory += std::to_string(static_cast<int>(ResidentMegabytes())) + ' ';
    }

    EXPECT_EQ(objectsInFirstLevel(), objectsAtFirst);
    RecordProperty("resident_megabytes", memory);
}
