/*
 * Plays short games through the running match and checks the traces they leave: the rows of
 * captured pieces, the saved progress and the daily score. Each test opens a small position, plays
 * the player's side with Move and, where needed, the engine's with Reply, then reads the scene or
 * the storages. Opening the same level again resumes it, which the first test uses to see that
 * captures and moves survive.
 */
#include "data/levels/LevelManager.h"
#include "data/user/UserStorage.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/match/MatchFixture.h"
#include "gameplay/themes/ThemesManager.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MatchManagerTest : public MatchFixture
{
protected:
    /// The pictures in a row of captures, as in "classic/w-knight.svg".
    static QStringList Row(const QString& name)
    {
        // Only the last two parts of the path are kept, the folder of the set and the file, so a
        // test sees the theme and the piece together.
        QStringList pictures;
        for (const Ref<Sprite>& icon : ComponentsUnder<Sprite>(FindByName(Stage::Instance().UiRoot(), name)))
            pictures << icon->Source().path().section('/', -2);
        return pictures;
    }
};

TEST_F(MatchManagerTest, TheRowsOfCapturesFollowTheSettingTheThemeAResumeAndAnUndo)
{
    const LevelData level = Level("4k3/8/2p5/3n4/8/2N5/P7/4K3 w - - 0 1");
    Open(level);
    board.Move("c3d5");
    board.Reply("c6-d5");
    Undo();
    EXPECT_THAT(Row("PlayerChess") + Row("EnemyChess"), IsEmpty());

    AppSettings::SetIsCapturedChess(true);
    board.Move("c3d5");
    // The knight taken here is black, yet the row shows the white picture: both rows draw captures
    // with the white set.
    EXPECT_THAT(Row("PlayerChess"), ElementsAre("classic/w-knight.svg"));
    board.Reply("c6-d5");
    EXPECT_THAT(Row("PlayerChess") + Row("EnemyChess"), IsEmpty()) << "equal trades cancel";

    // With the setting off, the equal trade no longer cancels, so each row has its knight again,
    // now from the newly chosen set.
    AppSettings::SetIsCapturedChess(false);
    ThemesManager::Instance().SetThemesPieceId(1);
    EXPECT_THAT(Row("EnemyChess"), ElementsAre("modern/w-knight.svg"));

    Open(level);
    EXPECT_THAT(Row("PlayerChess"), ElementsAre("modern/w-knight.svg"));
    board.Move("a2a3");
    // The resumed match still holds the two captures, so a2-a3 is the third half-move and White's
    // second move. The keys are 3 and 1, as the list of all moves counts from one and the player's
    // from zero.
    EXPECT_EQ(Record()._allMove.at(3).Move(), "a2-a3");
    EXPECT_EQ(Record()._playerMove.at(1).Move(), "a2-a3");
}

TEST_F(MatchManagerTest, TheIconsOfCapturesStandSideBySideInTheFrameOfTheCapture)
{
    Open(Level("4k3/8/8/3p1p2/8/8/8/3RK3 w - - 0 1"));
    board.Move("d1d5");
    // The king's step leaves the pawn on f5 to be taken, so the rook makes two captures and the
    // row gets two icons.
    board.Reply("e8-e7");
    board.Move("d5f5");
    game.Wait(0.3);
    const std::vector<Ref<Sprite>> icons =
        ComponentsUnder<Sprite>(FindByName(Stage::Instance().UiRoot(), "PlayerChess"));
    ASSERT_EQ(icons.size(), 2U);
    EXPECT_GT(icons[1]->x(), icons[0]->x());
}

TEST_F(MatchManagerTest, AnIconIsHeldOnce)
{
    PieceView view;
    auto* icon = new Sprite(Stage::Instance().OverlayRoot());
    view.AddObject(icon);
    view.AddObject(icon);
    EXPECT_FALSE(view.RemoveObject());
}

TEST_F(MatchManagerTest, LeavingSavesAFreeGameButNotAPuzzle)
{
    for (const LevelTargetEnum type : {LevelTargetEnum::OtherLight, LevelTargetEnum::Free}) {
        // This is a copy, so the changes below leave the level manager's own data as it was.
        LevelData level = *LevelManager::Instance().FindLevel(static_cast<int>(type));
        level.LevelType = type;
        level.PieceColor = White;
        level.FEN = BackRank;
        Open(level);
        board.Move("e1e2");
        Leave();
        // Loading again makes the count come from what was saved, not from progress still held in
        // memory.
        LevelsStorage::Instance().Load();
        EXPECT_EQ(LevelsStorage::Instance().ProgressOf(level)->_allMove.size(),
                  type == LevelTargetEnum::Free ? 1U : 0U);
    }
}

TEST_F(MatchManagerTest, ADailyPuzzleScoresOnceAndWritesNoLevelSave)
{
    const QDate today = game.Clock.Today();
    // The number is the day of the year plus the year: 1 February 2024 would give 32 + 2024 =
    // 2056.
    const LevelData daily{.LevelNumber = today.dayOfYear() + today.year(),
                          .PlayerMove = 5,
                          .PieceColor = Black,
                          .LevelType = LevelTargetEnum::Daily,
                          .TimeType = TimeType::UnLimit,
                          .FEN = "r3k3/8/8/8/8/8/5PPP/6K1 b - - 0 1"};
    const auto win = [&] {
        Open(daily);
        EXPECT_FALSE(Match().IsAIMove());
        board.Move("a8a1");
        game.Wait(2.2);
        return UserStorage::Instance().DailyScore();
    };

    const int score = win();
    EXPECT_GT(score, 0);
    // Marks today as done, so the second win of the same puzzle must leave the score where the
    // first one put it.
    UserStorage::Instance().SetDailyComplete(today);
    EXPECT_EQ(win(), score);
    EXPECT_THAT(LevelsStorage::Instance().LevelListItems, IsEmpty());
}

} // namespace
