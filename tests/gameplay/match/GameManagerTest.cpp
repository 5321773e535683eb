/*
 * Plays whole matches in a running scene and compares the record, the pieces on the screen and the
 * results. Open starts or resumes a level, board.Move taps for the player, and board.Reply
 * supplies an answer for the engine, so a test can steer both sides. Where a test only waits, the
 * engine finds its own move. Steps and waits let frames and game time pass, which movements, marks
 * and delayed results depend on.
 */
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/board/BoardNames.h"
#include "gameplay/board/BoardNode.h"
#include "gameplay/match/MatchFixture.h"
#include "gameplay/match/TimeManager.h"

#include <gmock/gmock.h>

namespace {

using View = BasePlane::TypeViewPlane;
using testing::ElementsAre;
using testing::IsEmpty;

const QString Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const QString Castles = "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1";

class GameManagerTest : public MatchFixture
{
protected:
    /// The record in short: "e1-g1 h1-f1(castling) d5-e6x9".
    static QString Moves()
    {
        QStringList moves;
        // Entries come in the order of their numbers, and a castling takes two of them: the king's
        // plain one and the rook's, which carries the castling flag.
        for (const auto& [number, move] : Record()._allMove) {
            const bool captures = move.BrokenPiece != GameTypeEnum::None;
            moves << move.Move() + (move.Castling ? "(castling)" : "") +
                         (captures ? QString("x%1").arg(static_cast<int>(move.BrokenPiece)) : "");
        }
        return moves.join(' ');
    }

    /// The pieces that a match has placed on the board of this scene.
    static int PiecesUnder(QObject* scene)
    {
        const QList<QQuickItem*> pieces = ComponentsUnder<BoardView>(scene).at(0)->PieceLayer->childItems();
        return static_cast<int>(std::ranges::count_if(pieces, [](const QQuickItem* piece) {
            return IsAlive(piece) && piece->objectName().startsWith("piece_");
        }));
    }

    // Takes the level by value, so the caller's level keeps its own time type and one test can run
    // the same level both ways.
    static LevelData WithBudget(LevelData level, int moves)
    {
        level.TimeType = TimeType::LimitCountMove;
        level.PlayerMove = moves;
        return level;
    }
};

TEST_F(GameManagerTest, ABoardWithoutACameraTakesNoTaps)
{
    Open(Level(Start));
    // The same two taps are tried with the camera off and then on, so the move that makes
    // IsCanMoveBack true can only come from the second round.
    for (const bool isActive : {false, true}) {
        Match().SetActiveCamera(isActive);
        board.TapSquare("e2");
        board.TapSquare("e4");
        EXPECT_EQ(Match().IsCanMoveBack(), isActive);
    }
}

TEST_F(GameManagerTest, EveryPieceIsCentredAndEverySquareIsInViewForBothColoursAndViews)
{
    for (const int side : {White, Black}) {
        // The side to move is made the player's own, so the engine has no opening move to play and
        // all 32 pieces stay on their start squares during the checks.
        Open(Level(QString(Start).replace(" w ", side == White ? " w " : " b "), side));
        EXPECT_EQ(board.PiecesOnScreen(), BoardPlayer::PiecesOf(Start));
        EXPECT_EQ(Match().PieceCount(), 32);
        ASSERT_EQ(Match().hint.size(), 64U);

        for (const bool is3D : {false, true}) {
            Match().SetCameraType(is3D);
            const BoardView& view = BoardPlayer::View();
            for (const auto& [name, plane] : Match().hint) {
                const auto* square = qobject_cast<BoardNode*>(plane->Item()->parentItem());
                const QPointF point = view.Project(square->Place());
                EXPECT_TRUE(view.contains(point)) << name.toStdString();
                // A round trip: the square's place was projected to a point of the view, and the
                // ray back through that point has to meet the same square.
                EXPECT_EQ(view.SquareUnder(view.RayThrough(point)), square) << name.toStdString();
            }
            // Screen y grows downwards, so White sees a1 below a8 and left of h1. For Black both
            // comparisons turn round.
            EXPECT_EQ(board.PointOf("a1").y() > board.PointOf("a8").y(), side == White);
            EXPECT_EQ(board.PointOf("a1").x() < board.PointOf("h1").x(), side == White);
        }
    }
}

TEST_F(GameManagerTest, InPerspectiveTheBoardFillsItsWidthAtAnySizeAndEverySquareAndPieceTakesItsTaps)
{
    constexpr float Square = BoardNode::SquareSide;
    // Halfway up the tallest piece, where a tap on any piece meets its body.
    constexpr float Body = 0.75F * Square;
    // Half the width of the board with its frame: four squares from the centre to the edge, plus
    // the frame measured in squares. The name hides the fixture's board player in this test, so
    // taps go through game.
    const float board = Square * (4 + BoardView::SolidFrame());
    const auto inside = [](QRectF area, QPointF point) { return area.adjusted(-1, -1, 1, 1).contains(point); };

    for (const QSize window : {QSize(360, 640), QSize(540, 960), QSize(800, 1280), QSize(1400, 800)}) {
        game.Stop();
        game.Options.WindowSize = window;
        Launch();
        for (const int side : {White, Black}) {
            SCOPED_TRACE(testing::Message() << window.width() << "x" << window.height() << " side " << side);
            Open(Level(QString(Start).replace(" w ", side == White ? " w " : " b "), side));
            Match().SetCameraType(true);
            game.Step();
            const BoardView& view = BoardPlayer::View();
            const qreal length = std::min(view.width(), view.height());
            // The largest square that fits centred in the view. A view of 360 by 640 gives a stage
            // 360 wide that starts 140 from the top.
            const QRectF stage((view.width() - length) / 2, (view.height() - length) / 2, length, length);

            // The board with its tallest pieces stays inside the stage, centred, and fills it one way or the other.
            const QPointF nearLeft = view.Project({-board, 0, board});
            const QPointF nearRight = view.Project({board, 0, board});
            const QPointF underside = view.Project({0, -BoardView::SolidEdge() * Square, board});
            // The top of a piece 1.5 squares tall in the middle of the farthest rank, 3.5 squares
            // from the centre. On the screen it may lie higher than the far edge of the board, so
            // the upper margin is taken from whichever of the two is higher.
            const QPointF farCrown = view.Project({0, 1.5F * Square, -3.5F * Square});
            const QPointF farEdge = view.Project({0, 0, -board});
            for (const QPointF point : {nearLeft, nearRight, underside, farCrown, farEdge})
                EXPECT_TRUE(inside(stage, point));
            const qreal above = std::min(farCrown.y(), farEdge.y()) - stage.top();
            EXPECT_NEAR(nearLeft.x() - stage.left(), stage.right() - nearRight.x(), 1);
            EXPECT_NEAR(above, stage.bottom() - underside.y(), 1);
            // The margins were just shown to be equal on opposite sides, so looking at the left
            // and the top is enough. If both were a pixel or more, the board could be drawn
            // larger.
            EXPECT_LT(std::min(nearLeft.x() - stage.left(), above), 1);

            for (const auto& [name, plane] : Match().hint) {
                const auto* square = qobject_cast<BoardNode*>(plane->Item()->parentItem());
                const QPointF point = view.Project(square->Place());
                EXPECT_TRUE(inside(stage, point)) << name.toStdString();
                EXPECT_EQ(view.SquareUnder(view.RayThrough(point)), square) << name.toStdString();
            }

            // Every piece of the player's is selected by a tap on its body, also on the back rank behind the pawns.
            for (const int rank : {1, 2, 7, 8}) {
                for (int file = 1; file <= Rules::BoardSide; ++file) {
                    const Rules::Square square{rank, file};
                    // The answer for a square begins with the colour of its piece. Squares without
                    // a piece of the player's are skipped, since only those pieces can be
                    // selected.
                    if (Match().chessEngine.c0_D_what_at(c0_convE777(square)).front() != (side == White ? 'w' : 'b'))
                        continue;
                    const QVector3D place = Match().PiecePosition(BoardNames::SelectionMarker, square);
                    // Seen at an angle, a point this high above the square can cover a square
                    // further back, so the tap has to find the piece itself and not just the
                    // square behind the point.
                    game.TapAt(view.mapToScene(view.Project(place + QVector3D(0, Body, 0))).toPoint());
                    game.Wait(0.3);
                    const auto* marker = qobject_cast<BoardNode*>(game.Find("DragParticle_active"));
                    EXPECT_TRUE(marker && marker->Place() == place) << c0_convE777(square);
                }
            }
        }
    }
}

TEST_F(GameManagerTest, InPerspectiveATapOnAPiecesHeadSelectsIt)
{
    Open(Level(BackRank));
    Match().SetCameraType(true);
    const BoardView& view = BoardPlayer::View();
    const QVector3D head = Match().PiecePosition("king", {1, 5}) + QVector3D(0, 1.3F * BoardNode::SquareSide, 0);
    game.TapAt(view.mapToScene(view.Project(head)).toPoint() + QPoint(0, 1));
    // These are the steps of a king on e1, which shows that the tap reached the king and not a
    // square behind its head.
    EXPECT_EQ(board.Marked(View::Hint), "d1 d2 e2 f1 f2");
}

TEST_F(GameManagerTest, MarksShowTargetsTheLastMoveThreatsAndCheck)
{
    Open(Level("4k3/8/8/8/3n4/p7/1P6/R3K3 w - - 0 1"));
    board.TapSquare("b2");
    EXPECT_EQ(board.Marked(View::Hint), "b3 b4");
    EXPECT_EQ(board.Marked(View::HintPiece), "a3");
    EXPECT_TRUE(game.IsShown("DragParticle_active"));

    board.TapSquare("b4");
    game.Wait(0.3);
    EXPECT_EQ(board.Marked(View::Select), "b2 b4");
    EXPECT_FALSE(game.IsShown("DragParticle_active"));

    // From c2 the knight attacks the rook on a1, the pawn on b4 and the king on e1. The king gets
    // the check mark in place of a threat mark.
    board.Reply("d4-c2");
    EXPECT_EQ(board.Marked(View::Select), "c2 d4");
    EXPECT_EQ(board.Marked(View::HintPiece), "a1 b4");
    EXPECT_EQ(board.Marked(View::Check), "e1");

    // The settings change in the middle of the match and count from the next tap on. The king can
    // still be selected and moved; only the marks are gone.
    AppSettings::SetIsShowHint(false);
    AppSettings::SetIsShowMove(false);
    board.TapSquare("e1");
    EXPECT_EQ(board.Marked(View::Hint), "");
    board.Move("e1d1");
    EXPECT_EQ(board.Marked(View::Select), "");
}

TEST_F(GameManagerTest, ACheckInAnswerToACheckIsMarkedToo)
{
    Open(Level("r7/8/8/7k/8/8/8/4KB2 b - - 0 1"));
    board.Reply("a8-e8");
    // The bishop blocks the rook on the e file and from e2 looks through f3 and g4 to h5, so this
    // one move ends a check and gives another.
    board.Move("f1e2");
    EXPECT_EQ(board.Marked(View::Check), "h5");
}

TEST_F(GameManagerTest, TapsNeverMoveTheEnginesPiecesOrMoveOutOfTurn)
{
    Open(Level("3rk3/8/8/8/8/8/3N4/4K3 w - - 0 1"));
    board.Move("d2f3");
    board.Move("e1e2");
    EXPECT_EQ(Moves(), "d2-f3");

    // The rook arrives on the square that was selected last.
    board.Reply("d8-d2");
    board.TapSquare("d5");
    // The rook on d2 could go to d5, so a tap taken as its target would put a third move into the
    // record within this time.
    game.Wait(0.3);
    EXPECT_EQ(Moves(), "d2-f3 d8-d2");
}

TEST_F(GameManagerTest, CastlingIsTwoEntriesButOneTurnAlsoForUndo)
{
    Open(WithBudget(Level(Castles), 3));
    board.Move("e1g1");
    board.Reply("e8-c8");
    EXPECT_EQ(Moves(), "e1-g1 h1-f1(castling) e8-c8 a8-d8(castling)");
    EXPECT_EQ(board.PiecesOnScreen(), PiecesInRules());
    EXPECT_FALSE(Match().IsAIMove());
    EXPECT_EQ(Record().PlayerMove, 2);

    // A single undo takes back all four entries, the engine's castling and the player's. The
    // castling had cost one move, 3 - 1 = 2, and the undo gives it back.
    Undo();
    EXPECT_EQ(Moves(), "");
    EXPECT_EQ(board.PiecesOnScreen(), BoardPlayer::PiecesOf(Castles));
    EXPECT_EQ(Record().PlayerMove, 3);
    // Two rooks, a king and eight pawns a side make 22.
    EXPECT_EQ(Match().PieceCount(), 22) << "undoing must not raise the score";
}

TEST_F(GameManagerTest, AResumedGameRunsTheClockOfTheSideToMoveAlsoAfterACastlingOrAnOpeningByTheEngine)
{
    struct Case
    {
        int Side;
        std::vector<std::string> Moves;
    };
    for (const auto& [side, moves] : {Case{White, {"a2a3", "e8-g8"}}, Case{Black, {"e2-e4"}}}) {
        LevelData level = Level(Castles, side);
        level.TimeType = TimeType::LimitTimeGame;
        level.TimeToGame = 100;
        Open(level);
        for (const std::string& move : moves) {
            // The length tells who moves: "a2a3" has four letters and is tapped by the player,
            // while "e8-g8" has five and is an answer of the engine.
            if (move.size() == 4)
                board.Move(move);
            else
                board.Reply(QString::fromStdString(move));
        }
        board.WaitForTurn();
        // Opening the same level again resumes the stored game. The player is to move in both
        // cases: White after e8-g8, whose last entry is the rook's, and Black after e2-e4, where
        // the player has not moved at all.
        Open(level);
        EXPECT_FALSE(Match().IsAIMove()) << moves.back();
        EXPECT_TRUE(Match().IsPlayerToMove()) << moves.back();
        EXPECT_EQ(Match().TimeManager()->TimeToMove(), PlayerType::PlayerMove) << moves.back();
    }
}

TEST_F(GameManagerTest, UndoingTheEnginesOpeningMoveTakesBackThatAloneAndItIsRecordedWhenPlayedAgain)
{
    Open(WithBudget(Level(Start, Black), 3));
    board.Reply("e2-e4");
    // With only the engine's move in the record there is no pair to take back. The turn returns to
    // the engine, so the same answer can be given once more and has to be recorded like the first.
    Undo();
    EXPECT_EQ(Moves(), "");
    EXPECT_EQ(Record().AIMove, 3);
    EXPECT_TRUE(Match().IsAIMove());

    board.Reply("e2-e4");
    EXPECT_EQ(Moves(), "e2-e4");
}

TEST_F(GameManagerTest, UndoIsRefusedWithoutAMoveAndOnTheEnginesTurn)
{
    Open(Level(Start));
    std::vector<bool> answers;
    // Every attempt is answered through this event, also a refused one. The three attempts come
    // before any move, on the engine's turn, and after its reply.
    Match().GameRollBack.Subscribe(&Match(), [&](bool done) { answers.push_back(done); });
    Undo();
    board.Move("e2e4");
    Undo();
    board.Reply("e7-e5");
    Undo();
    EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(GameManagerTest, EnPassantAndACapturingPromotionAreRecordedAsCaptures)
{
    Open(Level("4k3/8/8/3pP3/8/7K/1p6/R7 w - d6 0 1"));
    board.Move("e5d6");
    board.Reply("b2-a1=N");
    // The first victim is the black pawn from d5, which is not the target square d6; the second is
    // the rook on a1. The figures after x are their GameTypeEnum values.
    EXPECT_EQ(Moves(), "e5-d6x9 b2-a1x5");
    // Entries are numbered from 1, so 2 is the promotion. It names the pawn that moved, while the
    // board already shows the knight.
    EXPECT_EQ(Record()._allMove.at(2).Piece(), GameTypeEnum::BlackPawn);
    EXPECT_EQ(board.PiecesOnScreen(), BoardPlayer::PiecesOf("4k3/8/3P4/8/8/7K/8/n7"));
}

TEST_F(GameManagerTest, MateAndStalemateEndTheMatchOnceAndTheResultFollowsAfterTwoSeconds)
{
    struct Ending
    {
        QString Fen;
        std::string Move;
        QString Answer;
        bool IsWin;
    };
    for (const auto& [fen, move, answer, isWin] : {
             // In order: the player mates on the back rank, the engine does so after b2b3, and the
             // queen on g6 leaves the king on h8 unattacked but without a move. That stalemate
             // counts as a loss for the player.
             Ending{BackRank, "a1a8", {}, true},
             Ending{"r3k3/8/8/8/8/8/1P3PPP/6K1 w - - 0 1", "b2b3", "a8-a1", false},
             Ending{"7k/8/5K2/8/8/8/8/6Q1 w - - 0 1", "g1g6", {}, false},
         }) {
        Open(Level(fen));
        board.Move(move);
        if (!answer.isEmpty())
            board.Reply(answer);
        // The two waits enclose the two seconds: nothing is open after 1.8, and the result is
        // there after 1.8 + 0.4 = 2.2.
        game.Wait(1.8);
        EXPECT_FALSE(UIManager::Instance().IsOpenedPopups());
        game.Wait(0.4);
        EXPECT_THAT(results, ElementsAre(isWin)) << move;
        EXPECT_EQ(Record().IsFinished(), isWin) << move;
    }
}

TEST_F(GameManagerTest, AMateAndAFallingFlagGiveOneResult)
{
    Open(Level(BackRank));
    board.Move("a1a8");
    // Raising the event by hand drops the flag straight after the mating move. If the match did
    // not end just once, a loss would follow the win in the results.
    Match().TimeManager()->TimeIsUp.Raise(PlayerType::PlayerMove);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(GameManagerTest, TheEnginesFlagWinsAndItsMoveIsThenDroppedButASpentBudgetAlwaysLoses)
{
    LevelData timed = Level(Start);
    timed.TimeType = TimeType::LimitTimeGame;
    timed.TimeToGame = 60;
    for (const LevelData& level : {timed, WithBudget(timed, 3)}) {
        // Both levels are copies of one, so progress left by the first pass is cleared before the
        // second.
        LevelsStorage::Instance().ResetLevelProgress(level);
        Open(level);
        board.Move("e2e4");
        game.Wait(0.1);
        Match().TimeManager()->TimeIsUp.Raise(PlayerType::AiMove);
        // Long enough for a search to finish. The list of moves must still hold e2e4 alone, which
        // shows that the late answer was not played.
        game.Wait(6);
        EXPECT_THAT(results, ElementsAre(level.TimeType != TimeType::LimitCountMove));
        EXPECT_EQ(Match().chessEngine.c0_moveslist, "e2e4");
        Leave();
    }
}

TEST_F(GameManagerTest, AnEmptyAnswerWinsButAFailedSearchIsAnError)
{
    Open(Level(Start, Black));
    // An empty text means that the engine has no move to give, which the match takes as a win for
    // the player.
    board.Reply("");
    EXPECT_THAT(results, ElementsAre(true));

    const LevelData level = Level(Start, Black);
    Open(level);
    int errors = 0;
    // The match is gone by the end of the wait, so the subscriber named here is the storage, which
    // is still asked for the progress afterwards.
    Match().gameError.Subscribe(&LevelsStorage::Instance(), [&] { ++errors; });
    Driver().Failed.Raise();
    // Longer than the two seconds a result takes to follow, so a win or loss started by the failed
    // search would have shown up by now.
    game.Wait(3);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(LevelsStorage::Instance().ProgressOf(level)->IsFinished());
}

TEST_F(GameManagerTest, AnAnswerThatTheRulesRefuseIsAskedForAgain)
{
    Open(Level(Start, Black));
    board.Reply("e2-e5");
    EXPECT_EQ(Moves(), "");
    // No second reply is given: the engine has to be asked again and finds a move of its own,
    // which becomes the only entry.
    board.WaitForTurn();
    EXPECT_EQ(Record()._allMove.size(), 1U);
}

TEST_F(GameManagerTest, WhileTheEngineThinksTheMatchLooksAtTheBoardEveryOtherFrame)
{
    Open(Level(BackRank));
    board.Move("e1e2");
    game.WaitUntil([] { return !Match().IsAnimating() && Match().IsAIMove(); });
    game.Step(3);
    ASSERT_TRUE(Match().IsAIMove());

    // Each look at the board says again whose turn it is.
    QString looks;
    for (int frame = 0; frame < 8; ++frame) {
        // Set before each frame so that a look at the board can be seen by the flag being cleared,
        // written as x.
        Match().chessEngine.c0_waitmove = true;
        game.Step();
        looks += Match().chessEngine.c0_waitmove ? '-' : 'x';
    }
    // Either order will do, since the count may start on a frame with a look or on one without.
    EXPECT_THAT(looks.toStdString(), testing::AnyOf("x-x-x-x-", "-x-x-x-x"));
}

TEST_F(GameManagerTest, AHintIsShownUnlessAMoveOrAnUndoOvertakesIt)
{
    Open(Level(BackRank));
    QStringList hints;
    Match().onEngineAnswer.Subscribe(&Match(), [&](const QString& answer, bool isHelp) {
        if (isHelp)
            hints << answer;
    });

    Match().GetHelpMove();
    board.Move("e1e2");
    board.Reply("g8-h8");
    Match().GetHelpMove();
    Undo();
    game.Wait(6);
    // A request that is overtaken still gets its answer, but an empty one: the first was overtaken
    // by the move, the second by the undo. The wait leaves time for a late hint to appear if it
    // were not dropped.
    EXPECT_THAT(hints, ElementsAre("", ""));
    EXPECT_EQ(board.Marked(View::Help), "");

    Match().GetHelpMove();
    game.WaitUntil([] { return Match().IsHintActive(); });
    EXPECT_EQ(board.Marked(View::Help), "a1 a8");
    // Three hints were asked for, but only the one that was shown is counted.
    EXPECT_EQ(Match().BoostUsedCount(), 1);
    EXPECT_FALSE(Match().IsWaitHelp());
}

TEST_F(GameManagerTest, ClosingTheGameInTheMiddleOfAMoveSavesAllOfIt)
{
    const LevelData level = Level(Castles);
    Open(level);
    board.TapSquare("e1");
    board.TapSquare("c1");
    // No wait follows the taps, so the castling is still under way when the game closes. The
    // rook's entry has to be saved with the king's, or the resumed game would lack half a move.
    game.Stop();
    Launch();

    Open(level);
    EXPECT_EQ(Moves(), "e1-c1 a1-d1(castling)");
    board.WaitForTurn();
    EXPECT_FALSE(Record()._aiMove.empty());
}

TEST_F(GameManagerTest, AQueueThatTheBoardCannotFollowIsDroppedAndThePiecesFollowTheRules)
{
    // An empty target square, an entry cut short, and no squares at all.
    for (const std::string queue : {"e2e4", "e2", "zzzz"}) {
        Open(Level(Start));
        // The queue and the movement mark are written directly, without a move in the rules. Their
        // position therefore stays the start, and the pieces have to end up there whatever the
        // queue says.
        Match().chessEngine.c0_moves2do = queue;
        Match().chessEngine.c0_moving = true;
        game.Wait(0.5);
        EXPECT_FALSE(Match().IsAnimating()) << queue;
        EXPECT_EQ(board.PiecesOnScreen(), PiecesInRules()) << queue;
    }
}

TEST_F(GameManagerTest, AMovementMarkWithNothingQueuedNeitherStopsTheBoardNorHangsTheSave)
{
    Open(Level(Start));
    Match().chessEngine.c0_moving = true;
    // With the mark set and no step queued, no piece will arrive to end the movement, so a save
    // that waited for the mark to clear would hang here.
    game.Pause();
    game.Resume();
    EXPECT_FALSE(Match().IsAnimating());
    board.Move("e2e4");
    EXPECT_EQ(Moves(), "e2-e4");
}

TEST_F(GameManagerTest, AMatchKeepsToTheBoardOfItsOwnScene)
{
    // The first board under the window belongs to another scene.
    const Ref<QObject> other = MakeScene();
    Open(Level(Start));
    EXPECT_EQ(PiecesUnder(other), 0);

    // A second match beside the first survives its end.
    const Ref<GameManager> first = &Match();
    // Match() is used for this second match further down, so the first is kept in a Ref and can be
    // ended on its own.
    GameManager::Create(other)->Initialization(GameConfig(Level(Start), false));
    game.Step();
    ASSERT_EQ(PiecesUnder(other), 32);
    first->OnMatchQuit();
    game.Step();
    EXPECT_EQ(PiecesUnder(other), 32);
    Match().OnMatchQuit();
    Destroy(other);
}

TEST_F(GameManagerTest, TheEngineSearchesNoDeeperThanTheRemoteLimit)
{
    // The depth is the smaller of the level's strength and the limit, which is 3 here: strength 5
    // searches 3 deep, and strength 2 stays at 2.
    for (const auto& [strength, depth] : {std::pair{5, 3}, {2, 2}}) {
        LevelData level = Level(Start, Black);
        level.ChessChessStrength = strength;
        Open(level);
        game.Wait(0.1);
        EXPECT_EQ(Driver().Deep, depth);
    }
}

TEST_F(GameManagerTest, InATutorialTheEnginePlaysBothSidesAndNothingIsSaved)
{
    Open({.LevelNumber = -1, .ChessChessStrength = 1, .FEN = Start});
    board.Move("h2h3");
    // Sixteen letters are four moves of four letters, so both sides have moved twice without a tap
    // being taken.
    game.WaitUntil([] { return Match().chessEngine.c0_moveslist.size() >= 16 && !Match().IsAnimating(); });
    EXPECT_FALSE(Match().chessEngine.c0_moveslist.starts_with("h2h3"));
    EXPECT_EQ(board.PiecesOnScreen(), PiecesInRules());
    Leave();
    EXPECT_THAT(LevelsStorage::Instance().LevelListItems, IsEmpty());
}

} // namespace
