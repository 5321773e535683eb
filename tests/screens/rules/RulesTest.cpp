/*
 * Drives the rules scene, whose pages each show a piece and a board that plays by itself. The
 * fixture stores the locale, starts the game and navigates to the scene, so a test begins on the
 * first page. Pages are turned by buttons and swipes, mirrored for Arabic, and left while a move
 * is being searched. The last test checks each position against the legal moves of the one before
 * and against the pieces on the screen.
 */
#include "chess/rules/Perft.h"
#include "framework/navigation/NavigationService.h"
#include "gameplay/match/GameManager.h"
#include "platform/storage/Preferences.h"
#include "screens/rules/RulesNavigationArgs.h"
#include "screens/rules/SwipeManager.h"
#include "support/BoardPlayer.h"

#include <gmock/gmock.h>

namespace {

class Tutorial : public testing::Test
{
protected:
    explicit Tutorial(const QString& locale = "en-US")
    {
        // Written before the start, so that the game comes up in this language from its first
        // scene.
        Preferences(game.DataPath("preferences.json")).SetString("current_custom_lockit", locale);
        game.Start();
        NavigationService::Instance().Navigate(RulesNavigationArgs());
        game.WaitForScene("Rules");
    }

    void SwipeBy(QPoint stroke)
    {
        const QPoint start = GameHarness::CentreOf(game.Get("SwipeArea"));
        game.Drag(start, start + stroke);
    }

    // Valid only while a scene with a match is open: after leaving the rules the manager's
    // instance is null.
    static ChessEngine& Game() { return GameManager::Instance()->chessEngine; }

    GameHarness game;
};

// The parameter is the number of the page, counted from 1.
class TutorialPage : public Tutorial, public testing::WithParamInterface<int>
{};

class ArabicTutorial : public Tutorial
{
protected:
    ArabicTutorial() : Tutorial("ar") {}
};

} // namespace

TEST_F(Tutorial, ButtonsTurnThePagesAndStopAtBothEnds)
{
    EXPECT_FALSE(game.Get("BtnPrevious").isEnabled());

    QStringList titles;
    // Seven taps for six pages: the title is read before each tap, so the second Pawn shows that
    // the tap on the last page did nothing.
    for (int tap = 0; tap < 7; ++tap) {
        titles += game.TextOf("PieceTitle");
        game.Tap("BtnNext");
    }

    EXPECT_EQ(titles.join(' '), "Queen Rook Bishop Knight King Pawn Pawn");
    EXPECT_FALSE(game.Get("BtnNext").isEnabled());
    EXPECT_TRUE(game.Get("PiecePicture").property("source").toString().endsWith("w-pawn.svg"));
    EXPECT_EQ(game.Get("5").property("color"), QColor(Qt::white));
    EXPECT_EQ(game.Get("0").property("color"), QColor(Qt::black));

    game.Tap("BtnPrevious");
    EXPECT_EQ(game.TextOf("PieceTitle"), "King");
}

TEST_F(Tutorial, OnlyLevelSwipesTurnThePage)
{
    // The strokes follow one another on the same scene. The first turns to Rook; the diagonal one,
    // the upward one and the plain tap change nothing; a stroke to the right goes back to Queen,
    // and another has no page left to go to.
    const std::pair<QPoint, const char*> strokes[] = {
        {{-120, 20}, "Rook"}, {{-90, 90}, "Rook"},   {{10, -120}, "Rook"},
        {{0, 0}, "Rook"},     {{120, -20}, "Queen"}, {{120, 0}, "Queen"},
    };
    for (const auto& [stroke, title] : strokes) {
        SwipeBy(stroke);
        EXPECT_EQ(game.TextOf("PieceTitle"), title) << stroke.x() << ',' << stroke.y();
    }
}

TEST(SwipeTouchTest, ATouchGivesTheDirectionOfAStrokeLongEnough)
{
    const auto touch = [](QEventPoint::State state, QPointF place) {
        const QEvent::Type type = state == QEventPoint::Pressed    ? QEvent::TouchBegin
                                  : state == QEventPoint::Released ? QEvent::TouchEnd
                                                                   : QEvent::TouchUpdate;
        return QTouchEvent(type, nullptr, Qt::NoModifier, {QEventPoint(1, state, place, place)});
    };
    // 30 units count as a stroke and 19 do not. 25 by 25 is long enough but leans to neither axis,
    // so it has no direction.
    const std::pair<QPointF, Swipe> strokes[] = {
        {{-30, 5}, Swipe::Left}, {{0, -30}, Swipe::Up}, {{19, 0}, Swipe::None}, {{25, 25}, Swipe::None}};
    // One manager takes all strokes, so a finished one must leave nothing behind for the next.
    SwipeManager swipes;
    for (const auto& [stroke, direction] : strokes) {
        const QPointF start(100, 200);
        EXPECT_EQ(swipes.SwipeTouch(touch(QEventPoint::Pressed, start)), Swipe::None);
        // The direction is given once, on release, and not while the finger is still moving.
        EXPECT_EQ(swipes.SwipeTouch(touch(QEventPoint::Updated, start + stroke)), Swipe::None);
        EXPECT_EQ(swipes.SwipeTouch(touch(QEventPoint::Released, start + stroke)), direction)
            << stroke.x() << ',' << stroke.y();
    }
}

TEST_F(ArabicTutorial, PagesLieFromTheRightAndTurnWithAStrokeToTheRight)
{
    const QString first = game.TextOf("PieceTitle");
    const qreal middle = game.Get("SwipeArea").window()->contentItem()->width() / 2;
    EXPECT_GT(game.Get("BtnPrevious").mapToScene({}).x(), middle);
    EXPECT_LT(game.Get("BtnNext").mapToScene({}).x(), middle);

    // In a layout from the right this stroke asks for the page before the first, so nothing turns.
    SwipeBy({-120, 0});
    EXPECT_EQ(game.TextOf("PieceTitle"), first);
    SwipeBy({120, 0});
    const QString second = game.TextOf("PieceTitle");
    EXPECT_NE(second, first);
    game.Tap("BtnNext");
    game.Tap("BtnPrevious");
    EXPECT_EQ(game.TextOf("PieceTitle"), second);
}

TEST_F(Tutorial, PagesCanBeTurnedAndLeftInTheMiddleOfASearch)
{
    for (int turn = 0; turn < 12; ++turn) {
        // Between 0 and 3 frames pass before a tap, so that pages are turned at different stages
        // of the search.
        game.Step(turn % 4);
        game.Tap(turn < 6 ? "BtnNext" : "BtnPrevious");
    }
    game.PressBack();
    game.WaitForScene("Riddles");
    EXPECT_EQ(GameManager::Instance(), nullptr);

    NavigationService::Instance().Navigate(RulesNavigationArgs());
    game.WaitForScene("Rules");
    game.Tap("BtnClose");
    game.WaitForScene("Riddles");
}

TEST_P(TutorialPage, PlaysLegalMovesForAHundredPliesOrToItsEnd)
{
    constexpr int Plies = 100;
    // Page 1 needs no tap and page 6 needs five.
    for (int page = 1; page < GetParam(); ++page)
        game.Tap("BtnNext");
    // Fixes the random choices, so that a failure can be repeated.
    game.Random.Always = 0;

    for (int ply = 0; ply < Plies && !GameManager::Instance()->IsGameOver(); ++ply) {
        // A copy, since the game goes on playing while the reachable positions are worked out from
        // it.
        ChessEngine before = Game();
        std::vector<std::string> reachable;
        for (const auto& move : Rules::LegalMoves(before)) {
            ChessEngine after = before;
            Rules::Play(after, move);
            reachable.push_back(after.GetCurrentFEN());
        }

        // A changed move list means a move was made. Without a legal move none will come, so the
        // wait ends at once and the loop is left below.
        game.WaitUntil([&] { return Game().c0_moveslist != before.c0_moveslist || reachable.empty(); });
        // Pieces still on their way would not match the squares of the new position.
        game.WaitUntil([] { return !GameManager::Instance()->IsAnimating(); });
        if (reachable.empty())
            break;
        const std::string fen = Game().GetCurrentFEN();
        ASSERT_THAT(reachable, testing::Contains(fen));
        ASSERT_EQ(BoardPlayer(game).PiecesOnScreen(), BoardPlayer::PiecesOf(QString::fromStdString(fen)));
    }
}

// The end of Range is exclusive, so this gives the pages 1 to 6.
INSTANTIATE_TEST_SUITE_P(Every, TutorialPage, testing::Range(1, 7));
