#include "chess/rules/Perft.h"
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "framework/popups/UIManager.h"
#include "gameplay/match/GameManager.h"
#include "platform/engine/Stage.h"
#include "platform/ui/PointerArea.h"
#include "support/MatchPlayer.h"
#include "support/RunLength.h"

#include <QQuickWindow>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <set>

namespace {

/// Does at random what a player can do, and watches that nothing is lost. TAVRIN_MONKEY_ACTIONS makes the run longer,
/// and TAVRIN_SEED different.
class Monkey : public testing::Test
{
protected:
    Monkey()
    {
        game.ShowsDailyOffer = true;
        game.Start();
        Watch();
    }

    void Act()
    {
        struct Action
        {
            int Weight;
            void (Monkey::*Do)();
        };
        static constexpr Action Actions[] = {
            {500, &Monkey::TapSomething}, {50, &Monkey::TapAnywhere}, {70, &Monkey::Drag},    {20, &Monkey::Hold},
            {50, &Monkey::PressBack},     {150, &Monkey::PlayMove},   {140, &Monkey::Linger}, {12, &Monkey::GoAway},
            {5, &Monkey::ChangeDate},     {3, &Monkey::Restart},
        };
        constexpr int TotalWeight = 1000;

        int lot = random.bounded(TotalWeight);
        const auto* action =
            std::ranges::find_if(Actions, [&](const Action& each) { return (lot -= each.Weight) < 0; });
        (this->*action->Do)();
        if (std::exchange(game.HasAskedToQuit, false))
            Restart();
    }

    void Check()
    {
        using enum UserStorage::UserBoostType;
        for (const auto currency : {Energy, Coins, Key})
            ASSERT_GE(UserStorage::Instance().GetBoostCount(currency), 0);

        std::set<int> solvedNow = Solved();
        ASSERT_TRUE(std::ranges::includes(solvedNow, solved)) << "a solved level was lost";
        solved = std::move(solvedNow);
    }

    GameHarness game;
    QRandomGenerator random{static_cast<quint32>(RunLength("TAVRIN_SEED", 1))};
    std::set<int> solved;
    std::set<QString> tapped;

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

    QPoint AnyPoint()
    {
        const QSize size = Stage::Instance().Window().size();
        return {random.bounded(size.width()), random.bounded(size.height())};
    }

    /// A point on something that takes taps and lies in the uppermost screen or popup.
    QPoint AnyTarget()
    {
        const Stage& stage = Stage::Instance();
        const QRect window(QPoint(), stage.Window().size());
        std::vector<const QQuickItem*> targets;
        const QQuickItem* layer = nullptr;
        for (const QQuickItem* item : game.VisibleItems()) {
            if (item->parentItem() == stage.UiRoot() || item->parentItem() == stage.OverlayRoot())
                layer = item;
            if (!qobject_cast<const PointerArea*>(item) || !window.contains(GameHarness::CentreOf(*item)))
                continue;
            if (std::exchange(layer, nullptr))
                targets.clear();
            targets.push_back(item);
        }
        if (targets.empty())
            return AnyPoint();
        const QQuickItem* target = targets[random.bounded(static_cast<int>(targets.size()))];
        tapped.insert(target->objectName());
        return GameHarness::CentreOf(*target);
    }

    void TapSomething() { game.TapAt(AnyTarget()); }
    void TapAnywhere() { game.TapAt(AnyPoint()); }
    void Drag() { game.Drag(AnyTarget(), AnyPoint(), random.bounded(1, 8)); }
    void PressBack() { game.PressBack(); }
    void Linger() { game.Wait(random.bounded(3.0)); }

    void Hold()
    {
        const QPoint point = AnyTarget();
        game.Press(point);
        game.Wait(random.bounded(1.5));
        game.Release(point);
    }

    /// In a match: makes a move, mostly a good one, and usually waits for what comes of it.
    void PlayMove()
    {
        GameManager* match = GameManager::Instance();
        if (!match || !match->IsPlayerToMove() || UIManager::Instance().IsOpenedPopups()) {
            TapSomething();
            return;
        }
        const std::vector<Rules::ListedMove> moves = Rules::LegalMoves(match->chessEngine);
        if (moves.empty())
            return;
        const std::string move = random.bounded(4) > 0 ? MatchPlayer::BestMove(3)
                                                       : moves[random.bounded(static_cast<int>(moves.size()))].Text();
        const BoardPlayer board(game);
        for (const QPoint square : {board.PointOf(move.substr(0, 2)), board.PointOf(move.substr(2, 2))})
            game.TapAt(square);
        game.Wait(random.bounded(6.0));
    }

    void GoAway()
    {
        constexpr double LongestAbsence = 2 * 3600;
        game.Pause();
        game.Clock.Advance(random.bounded(LongestAbsence));
        game.Resume();
    }

    void ChangeDate() { game.Clock.AdvanceDays(random.bounded(-20, 60)); }

    void Restart()
    {
        game.Restart();
        Watch();
    }
};

qint64 ResidentKilobytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status.readAll()).captured(1).toLongLong();
}

} // namespace

TEST_F(Monkey, BreaksNothing)
{
    const int actions = RunLength("TAVRIN_MONKEY_ACTIONS", 600);
    for (int action = 0; action < actions && !HasFailure(); ++action) {
        SCOPED_TRACE("action " + std::to_string(action));
        Act();
        Check();
    }
    RecordProperty("solved", static_cast<int>(solved.size()));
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
        if (level % std::max(1, count / 10) == 0)
            memory += std::to_string(ResidentKilobytes() / 1024) + ' ';
    }

    EXPECT_EQ(objectsInFirstLevel(), objectsAtFirst);
    RecordProperty("resident_megabytes", memory);
}
