/*
 * Plays chess matches in the running application by tapping its controls, then checks the screen,
 * the sounds, the stored progress and the energy. A typical test opens a level, makes the player's
 * moves with Play and takes the engine's through Reply or WaitForTurn. Open renews the
 * subscription that fills results, so that list speaks of the latest level only. Undo, hints and
 * clocks take time, so the waits are part of what is checked. Two parameterised fixtures build on
 * the same base, for hints that end unshown and for the kinds of clock.
 */
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "framework/constants/ConstantGame.h"
#include "framework/navigation/NavigationService.h"
#include "framework/popups/UIManager.h"
#include "framework/widgets/ImageWaiter.h"
#include "gameplay/board/BoardView.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "gameplay/match/QuorinScriptObject.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Stage.h"
#include "platform/ui/Sprite.h"
#include "screens/calendar/DailyPuzzle.h"
#include "support/MatchPlayer.h"

#include <QTest>

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;
using View = BasePlane::TypeViewPlane;

constexpr int White = 1;
constexpr int Black = -1;
// The rook mates at once with a1-a8, since the pawns on f7, g7 and h7 shut in their own king. The
// hint test relies on this when it expects the squares a1 and a8, and e1-e2 serves elsewhere as a
// quiet move that keeps the game going.
const QString BackRank = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1";

/// Whether the player sees the item: neither it nor anything around it is hidden or transparent.
bool IsDrawn(const QQuickItem& item)
{
    // The climb to the root is needed for opacity: a Qt Quick item reports only its own value, so
    // a child of a transparent parent still answers 1.
    for (const QQuickItem* each = &item; each; each = each->parentItem()) {
        if (!each->isVisible() || qFuzzyIsNull(each->opacity()))
            return false;
    }
    return true;
}

/// Matches in the whole application, played with taps.
class MatchTest : public testing::Test
{
protected:
    // The members are initialised before this body runs. A test that needs other launch options
    // has to stop the game and launch it again, as the one for links does.
    MatchTest() { game.Start(); }

    // Looked up at each call rather than kept, because a test may open several levels or restart
    // the application. Where the match may be gone, the tests ask GameManager::Instance(), which
    // can be null.
    static GameManager& Match() { return Resolve<GameManager>(); }
    static LevelProgress& ProgressOf(const LevelData& level) { return *LevelsStorage::Instance().ProgressOf(level); }

    // Opens the level first and only then clears results and subscribes, so no outcome of an
    // earlier level lingers. As every announcement is appended, ElementsAre(true) also proves that
    // a win is announced just once.
    void Open(const LevelData& level)
    {
        player.Open(level);
        results.clear();
        Match().gameComplete.Subscribe(&Match(), [this](bool isWin) { results.push_back(isWin); });
    }

    // The side is the colour that the person plays, while the side to move stands in the FEN. With
    // a "b" in the FEN and the default White, the engine begins.
    void Open(const QString& fen, int side = White) { Open(MatchPlayer::CustomLevel(fen, side)); }

    /// As in "1. e2-e4 e7-e5".
    QString MoveList() const
    {
        // An empty Number or Move leaves only a spare space, which simplified() squeezes out, so a
        // list without moves gives an empty string.
        QStringList words;
        for (const QQuickItem* row : game.Get("MoveList").childItems()) {
            for (const char* part : {"Number", "Move"})
                words << row->findChild<QObject*>(part)->property("text").toString();
        }
        return words.join(' ').simplified();
    }

    // The pair is taken back about a second after the tap: the moves are still listed after 0.8 s
    // and gone after 1.1 s, so a shorter wait would look too early.
    void Undo()
    {
        game.Tap("BtnReStep");
        game.Wait(1.1);
    }

    void OpenInfo()
    {
        game.Tap("BtnSubMenu");
        game.Wait(0.3);
    }

    // Has to stay above player, which is built on it: members are initialised in this order and
    // destroyed in reverse.
    GameHarness game;
    MatchPlayer player{game};
    // True is a win; a stalemate or a loss on time is recorded as false.
    std::vector<bool> results;
};

TEST_F(MatchTest, ARequestForTheGameWithoutALevelPlaysTheFirstOfTheCatalogue)
{
    // Goes round Open, which would need a level, so nothing is subscribed here and results stays
    // empty.
    NavigationService::Instance().Navigate(GameNavigationArgs());
    player.WaitForMatch();
    EXPECT_EQ(Match().LevelData().FEN, LevelManager::Instance().LevelListAll.at(0).FEN);
}

TEST_F(MatchTest, APuzzleIsWonAndScored)
{
    const LevelData level = LevelManager::Instance().LevelListOtherMedium.front();
    Open(level);
    EXPECT_EQ(game.TextOf("Player/Limit"), "Moves: 2");
    EXPECT_EQ(game.TextOf("Engine/Limit"), "Level: Medium");

    player.Win();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(game.Sounds.Played, Contains("Check_and_Mate_en-US"));
    const int score = ProgressOf(level).Score;
    EXPECT_GT(score, 0);

    // After the restart the score has to come back on the label, and a won level has to open at
    // its starting position instead of at the mate.
    game.Restart();
    Open(level);
    EXPECT_EQ(player.PiecesOnScreen(), BoardPlayer::PiecesOf(level.FEN));
    EXPECT_EQ(game.TextOf("Player/Score"), QString("Score: %1").arg(score));
}

TEST_F(MatchTest, APuzzleIsLostOnItsBudget)
{
    const LevelData level = LevelManager::Instance().LevelListOtherLight.front();
    Open(level);
    player.Lose();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(game.TextOf("Player/Limit"), "Moves: 1");
    EXPECT_FALSE(ProgressOf(level).IsFinished());
}

TEST_F(MatchTest, AFreeGameAsBlackGoesOnAfterLeavingAndAfterARestart)
{
    LevelData level = LevelManager::Instance().LevelListFree.front();
    level.FEN = ConstantGame::DefaultFEN;
    level.PieceColor = Black;
    level.ChessChessStrength = 1;
    Open(level);
    // White moves first and is the engine here, so Black has to wait for the opening move before
    // it can play.
    player.WaitForTurn();
    player.Play("g8f6");
    player.WaitForTurn();
    const BoardPlayer::Position position = player.PiecesOnScreen();
    const QString moves = MoveList();

    game.PressBack();
    game.Tap("BtnOk");
    // Fatal, because the steps below need the match to be still on the screen. The first Back only
    // asks, and BtnOk answers that the player stays; Leave then goes for good.
    ASSERT_EQ(player.PiecesOnScreen(), position) << "the first answer is to stay";
    player.Leave();
    game.Restart();
    Open(level);

    EXPECT_EQ(player.PiecesOnScreen(), position);
    EXPECT_EQ(MoveList(), moves);
    EXPECT_EQ(game.TextOf("Player/Limit"), "Free play");
    player.Play("b8c6");
    // Four half-moves: the engine's two, g8f6 and b8c6. Three of them were made before the
    // restart, so the count shows that the saved list was continued and not begun again.
    EXPECT_EQ(ProgressOf(level)._allMove.size(), 4U);
}

TEST_F(MatchTest, BothSidesCastleBothWaysInBothViewsAndItCountsAsOneTurn)
{
    Open("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1");
    player.Play("e1g1");
    player.Reply("e8-c8");
    EXPECT_EQ(player.PiecesOnScreen(), BoardPlayer::PiecesOf("2kr3r/pppppppp/8/8/8/8/PPPPPPPP/R4RK1"));
    // One undo has to put back the king and the rook of both sides, and the right to castle too,
    // since the next half castles the other way from the same position.
    Undo();

    game.Tap("UIViewButton");
    EXPECT_EQ(game.TextOf("UIViewLabel"), "3D");
    player.Play("e1c1");
    player.Reply("e8-g8");
    EXPECT_EQ(player.PiecesOnScreen(), BoardPlayer::PiecesOf("r4rk1/pppppppp/8/8/8/8/PPPPPPPP/2KR3R"));
    player.Play("a2a3");
    // The rook's part of a castling is an entry of its own but does not advance the number: all
    // four castling entries stand under 1, and a2-a3 opens 2.
    EXPECT_EQ(MoveList(), "1. e1-c1 a1-d1 e8-g8 h8-f8 2. a2-a3");
}

TEST_F(MatchTest, TheInformationPopupListsEachMoveUnderTheSideThatMadeIt)
{
    Open("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R b KQkq - 0 1");
    player.Reply("e8-g8");
    player.Play("e1c1");
    player.Reply("a7-a6");
    player.Play("a2a3");
    OpenInfo();

    // Line by line, White's cell and then Black's, as they stand in the popup; ".." is an empty cell.
    std::map<std::pair<qreal, qreal>, QString> cells;
    // The key is the cell's y and then its x, so the map yields the cells in reading order,
    // whatever the order of the children.
    for (QQuickItem* cell : game.Get("MoveItem").parentItem()->childItems()) {
        // May be null for a gap, so it is read only when the cell is not a MoveGap.
        const auto* move = cell->findChild<QQuickItem*>("Move");
        cells[{cell->y(), cell->x()}] = cell->objectName() == "MoveGap" ? ".." : move->property("text").toString();
    }
    QStringList lines;
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        // A cell at x 0 begins a line. Each line needs one, a gap if White has no entry there, or
        // last() would have no line to extend.
        if (cell->first.second == 0)
            lines << cell->second;
        else
            lines.last() += ' ' + cell->second;
    }
    // Black's castling fills two lines beside empty cells. White's fills two more, and a7-a6
    // stands beside its second entry, a1-d1, the latest one that it answers. Nothing follows a2-a3
    // yet, so the last line has no gap.
    EXPECT_THAT(lines, ElementsAre(".. e8-g8", ".. h8-f8", "e1-c1 ..", "a1-d1 a7-a6", "a2-a3"));
}

TEST_F(MatchTest, TheInformationPopupTintsItsRowsByTheirParityWhileTheSidesTakeTurns)
{
    // By row: the mover's tint, the captured piece's and whether the row is shaded. No tint is the picture's own
    // colours.
    const auto rows = [this] {
        // The keys are the Count texts and sort as strings, which matches the order of play while
        // there are fewer than ten entries.
        std::map<QString, std::tuple<QColor, QColor, bool>> seen;
        for (const QQuickItem* cell : game.FindAll("MoveItem")) {
            const auto tint = [cell](const char* tile) {
                return cell->findChild<QQuickItem*>(tile)->findChild<Sprite*>()->Tint();
            };
            seen[cell->findChild<QObject*>("Count")->property("text").toString()] = {
                tint("Mover"), tint("Captured"), cell->findChild<QQuickItem*>("Back")->isVisible()};
        }
        return seen;
    };
    const QColor own = Qt::transparent;
    const QColor black = Qt::black;

    Open("4k3/8/2p5/3n4/8/2N5/P7/4K3 w - - 0 1");
    player.Play("c3d5");
    player.Reply("c6-d5");
    OpenInfo();
    // White's knight takes on d5 in row 1, which is shaded, and Black's pawn takes back in row 2,
    // which is not.
    EXPECT_THAT(rows(), ElementsAre(Pair("1", std::tuple(own, black, true)), Pair("2", std::tuple(black, own, false))));
    game.PressBack();
    player.Leave();

    // Where the count no longer tells the side, after a castling's second entry or when Black begins, the piece
    // that moved does.
    Open("4k3/8/2p5/3n4/8/2N5/P7/4K2R b K - 0 1");
    player.Reply("d5-c3");
    player.Play("e1g1");
    player.Reply("c6-c5");
    OpenInfo();
    // Row 1 is Black's and unshaded although its number is odd. Rows 2 and 3 are the king and the
    // rook of White's castling, so they look alike. The captured tint is the other side's even
    // where nothing was taken.
    EXPECT_THAT(rows(), ElementsAre(Pair("1", std::tuple(black, own, false)), Pair("2", std::tuple(own, black, true)),
                                    Pair("3", std::tuple(own, black, true)), Pair("4", std::tuple(black, own, false))));
}

TEST_F(MatchTest, TheLiveMoveListDrawsItsPiecesInTheChosenSet)
{
    Open(BackRank);
    player.Play("e1e2");
    // Finds the sprite again at each call, so the check holds even if the list replaces its rows
    // when the set changes.
    const auto picture = [this] { return game.Get("MoveList/Piece").findChild<Sprite*>()->Source().toString(); };
    EXPECT_THAT(picture().toStdString(), testing::EndsWith("/classic/w-king.svg"));
    ThemesManager::Instance().SetThemesPieceId(1);
    // One frame has to be enough for a row that is already in the list; the match is not opened
    // again.
    game.Step();
    EXPECT_THAT(picture().toStdString(), testing::EndsWith("/modern/w-king.svg"));
}

TEST_F(MatchTest, TheLiveMoveListShowsOnlyWholeMovesAtEitherEnd)
{
    Open("k7/8/8/8/8/8/8/K6R w - - 0 1");
    // Each round is four half-moves that lead back to the same position, so only the list grows,
    // to sixteen entries. That is more than the strip can show at once, as the checks at both ends
    // need.
    for (int pair = 0; pair < 4; ++pair) {
        player.Play("h1h2");
        player.Reply("a8-b8");
        player.Play("h2h1");
        player.Reply("b8-a8");
    }
    const QQuickItem& list = game.Get("MoveList");
    const QQuickItem* view = &list;
    // Finds the nearest ancestor that clips, as its edges are where a row would be cut. The loop
    // relies on there being one.
    while (!view->clip())
        view = view->parentItem();
    const QRectF strip = view->mapRectToScene(view->boundingRect());

    const QList<QQuickItem*> rows = list.childItems();
    const auto shown = [&] {
        std::vector<bool> isShown;
        for (const QQuickItem* row : rows) {
            // A row that does not fit stays among the children and is only made transparent, so
            // opacity tells the shown rows from the others. Those shown must lie wholly inside the
            // strip.
            isShown.push_back(row->opacity() > 0);
            if (isShown.back()) {
                EXPECT_TRUE(strip.contains(row->mapRectToScene(row->boundingRect()))) << "a move is cut";
            }
        }
        return isShown;
    };
    const std::vector<bool> atNewest = shown();
    EXPECT_TRUE(atNewest.back()) << "the newest move shows";
    EXPECT_FALSE(atNewest.front());

    // Pulls far to the right, towards the oldest move, and the second after it lets the list come
    // to rest before the rows are read again.
    game.Drag(strip.center().toPoint(), strip.center().toPoint() + QPoint(1000, 0));
    game.Wait(1);
    const std::vector<bool> atOldest = shown();
    EXPECT_TRUE(atOldest.front()) << "the oldest move shows";
    EXPECT_FALSE(atOldest.back());
}

TEST(BoardCoordinates, AreLegibleInEveryWindow)
{
    constexpr double SmallestLegiblePixels = 12;
    for (const QSize size : {QSize(360, 640), QSize(540, 960), QSize(800, 1280), QSize(1280, 720)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        // Has a harness of its own for each size, because the window size is set before Start,
        // while the fixture would have started already.
        GameHarness game;
        game.Options.WindowSize = size;
        game.Start();
        MatchPlayer(game).Open(MatchPlayer::CustomLevel(BackRank));

        QString coordinates;
        const QQuickItem* board = &game.Get("Board");
        for (const QQuickItem* item : game.VisibleItems()) {
            const QString text = item->property("text").toString();
            // The coordinates are told from other texts by being a single character inside the
            // board.
            if (!item->inherits("QQuickText") || text.size() != 1 || !board->isAncestorOf(item))
                continue;
            coordinates += text;
            // The height in the scene of one unit of the item, which takes in the scaling of
            // everything around it. A font of 10 pixels at a scale of 1.5 counts as 15.
            const double scale = item->mapToScene({0, 1}).y() - item->mapToScene({0, 0}).y();
            // fontInfo gives the size that is really drawn, which may differ from the one asked
            // for when the text is fitted.
            const int pixelSize = item->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
            EXPECT_GE(pixelSize * scale, SmallestLegiblePixels) << text.toStdString();
        }
        // Without this the test would pass on a board that shows no coordinates, since the loop
        // would then check nothing.
        EXPECT_EQ(coordinates, "abcdefgh87654321");
    }
}

TEST_F(MatchTest, BothSidesCaptureEnPassant)
{
    Open("4k3/3p4/8/4P3/1p6/8/P7/4K3 b - - 0 1");
    // The pawn passes e5 by its double step, so e5d6 removes it from d5. Later a2a4 passes b4 in
    // the same way, and b4-a3 removes the pawn from a4.
    player.Reply("d7-d5");
    player.Play("e5d6");
    player.Reply("e8-d8");
    player.Play("a2a4");
    player.Reply("b4-a3");
    EXPECT_EQ(player.PiecesOnScreen(), BoardPlayer::PiecesOf("3k4/8/3P4/8/8/p7/8/4K3"));
    // Each side has taken one pawn. Both items are called w-pawn, although one of the two pawns is
    // black.
    EXPECT_TRUE(game.IsShown("PlayerChess/w-pawn") && game.IsShown("EnemyChess/w-pawn"));
}

TEST_F(MatchTest, BothSidesPromoteToEachPiece)
{
    Open("8/P7/8/7k/8/2K5/7p/8 b - - 0 1", Black);
    // Each round ends with an undo that brings both pawns back, so all four pieces are tried from
    // the same position. The player's move takes the letter in lower case, as in "h2h1q".
    for (const char piece : std::string("QRBN")) {
        player.Play(std::string("h2h1") + static_cast<char>(std::tolower(piece)));
        player.Reply(QString("a7-a8=") + piece);
        EXPECT_EQ(player.PiecesOnScreen().at("h1"), std::string("b") + piece);
        EXPECT_EQ(player.PiecesOnScreen().at("a8"), std::string("w") + piece);
        Undo();
    }

    // Names no piece, so the choice stays open and the pawn has to wait on h2 until it is made.
    player.Move("h2h1");
    game.Wait(1);
    EXPECT_EQ(player.PiecesOnScreen().at("h2"), "bp");
    const auto marked = [this] {
        QStringList buttons;
        for (const char* button : {"BtnQueen", "BtnRook", "BtnBishop", "BtnKnight"}) {
            if (game.IsShown(QString(button) + "/Mark"))
                buttons << button;
        }
        return buttons;
    };
    EXPECT_THAT(marked(), ElementsAre("BtnQueen"));
    // A tap only moves the mark and leaves the popup open, so the choice can still be changed.
    game.Tap("BtnRook");
    EXPECT_THAT(marked(), ElementsAre("BtnRook"));
    game.Tap("BtnQueen");
    game.PressBack();
    game.Wait(0.5);
    EXPECT_EQ(player.PiecesOnScreen().at("h1"), "bQ") << "closing the popup chooses the queen";
}

TEST_F(MatchTest, AHintIsPaidForOnceWhenItIsShownAndItsButtonIsFreedByTheNextTap)
{
    Open(BackRank);
    const int energy = UserStorage::Instance().Energy();
    game.Tap("BtnBoost");
    // The second tap comes while the first hint is still being sought. It must not order another
    // one: the energy falls by 3 in all, not by 6.
    game.Tap("BtnBoost");
    EXPECT_EQ(game.TextOf("BoostCount"), QString::number(energy)) << "nothing is paid before the hint is shown";

    game.WaitUntil([] { return Match().IsHintActive(); });
    EXPECT_EQ(player.Marked(View::Help), "a1 a8");
    EXPECT_EQ(UserStorage::Instance().Energy(), energy - 3);
    EXPECT_EQ(game.TextOf("BoostCount"), QString::number(energy - 3));
    EXPECT_FALSE(game.Get("BtnBoost").property("usable").toBool());
    // A tap on any square is enough here; no move has to be completed to free the button.
    player.TapSquare("a1");
    EXPECT_TRUE(game.Get("BtnBoost").property("usable").toBool());
}

TEST_F(MatchTest, AGreyedUndoOrHintAnswersATapWithTheErrorSound)
{
    Open(BackRank);
    game.Tap("BtnReStep");
    // Waits as long as a real undo would take, so that a late undo sound would be caught too.
    game.Wait(1.1);
    EXPECT_THAT(game.Sounds.Played, Contains("sound_error")) << "undo before any move";
    EXPECT_THAT(game.Sounds.Played, Not(Contains("sound_undo")));
    EXPECT_FALSE(game.Get("BtnReStep").property("usable").toBool()) << "and it still looks disabled";

    game.Tap("BtnBoost");
    game.WaitUntil([] { return Match().IsHintActive(); });
    const int energy = UserStorage::Instance().Energy();
    // Forgets what the first hint caused, so that the exact lists below hold only the answer to
    // the refused tap.
    game.Sounds.Played.clear();
    game.Toasts.clear();
    game.Tap("BtnBoost");
    EXPECT_THAT(game.Sounds.Played, ElementsAre("sound_error"));
    EXPECT_THAT(game.Toasts, ElementsAre("The hint is on the board already"));
    EXPECT_EQ(UserStorage::Instance().Energy(), energy);
    EXPECT_FALSE(game.Get("BtnBoost").property("usable").toBool());
}

TEST_F(MatchTest, OnlyADailyPuzzleSaysThatItsMovesAreUnlimited)
{
    Open(DailyPuzzle::LevelOf(QDate(2024, 5, 12)));
    EXPECT_EQ(game.TextOf("Player/Limit"), "Moves: Unlimited");
    Open(BackRank);
    EXPECT_FALSE(game.IsShown("Player/Limit")) << "nor does an empty chip stand in its place";
}

/// A way for a hint to end without being shown, or to be refused before it is asked for.
struct UnshownHint
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* Name;
    std::function<void(GameHarness&, MatchPlayer&)> Play;
    // The exact toasts expected, in order; an empty list means that the hint has to end silently.
    QStringList Toasts;
};

// GoogleTest finds this by the argument's type and prints the name in its messages; otherwise it
// would print the raw bytes of the struct.
void PrintTo(const UnshownHint& hint, std::ostream* out)
{
    *out << hint.Name;
}

class UnshownHintTest : public MatchTest, public testing::WithParamInterface<UnshownHint>
{};

TEST_P(UnshownHintTest, CostsNoEnergy)
{
    // The engine thinks about the hint for 3 s, so that what the player does next comes first.
    game.Random.Always = 0.5;
    Open(BackRank);
    const int energy = UserStorage::Instance().Energy();
    GetParam().Play(game, player);
    // Outlasts the 3 s of thinking, so a hint that was dropped but still arrived late would be
    // noticed.
    game.Wait(5);

    EXPECT_EQ(UserStorage::Instance().Energy(), energy);
    EXPECT_EQ(game.Toasts, GetParam().Toasts);
    // Null once the match has been left, and then only the energy and the toasts can be checked.
    if (const GameManager* match = GameManager::Instance()) {
        EXPECT_FALSE(match->IsHintActive());
        EXPECT_FALSE(match->IsWaitHelp());
        EXPECT_TRUE(game.Get("BtnBoost").property("usable").toBool());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, UnshownHintTest,
    testing::Values(UnshownHint{"OvertakenByAMove",
                                [](GameHarness& game, MatchPlayer& player) {
                                    game.Tap("BtnBoost");
                                    player.Play("e1e2");
                                },
                                {}},
                    UnshownHint{"OvertakenByAnUndo",
                                [](GameHarness& game, MatchPlayer& player) {
                                    player.Play("e1e2");
                                    player.Reply("g8-h8");
                                    game.Tap("BtnBoost");
                                    game.Tap("BtnReStep");
                                },
                                {}},
                    UnshownHint{"AskedForWhileAnUndoWaits",
                                [](GameHarness& game, MatchPlayer& player) {
                                    player.Play("e1e2");
                                    player.Reply("g8-h8");
                                    game.Tap("BtnReStep");
                                    // Falls within the second that an undo waits, during which the
                                    // hint button has to be grey.
                                    game.Wait(0.3);
                                    EXPECT_FALSE(game.Get("BtnBoost").property("usable").toBool());
                                    game.Sounds.Played.clear();
                                    game.Tap("BtnBoost");
                                    EXPECT_THAT(game.Sounds.Played, ElementsAre("sound_error"));
                                },
                                {}},
                    UnshownHint{
                        "AskedForBeforeThePlayersMoveHasLanded",
                        [](GameHarness& game, MatchPlayer& player) {
                            player.TapSquare("e1");
                            game.Wait(0.2);
                            // A quick finger: Hint is tapped before the next frame, in which the move
                            // starts to land.
                            for (const QPoint point : {player.PointOf("e2"), game.CentreOf(game.Get("BtnBoost"))})
                                QTest::mouseClick(&Stage::Instance().Window(), Qt::LeftButton, {}, point);
                            game.Step();
                        },
                        {"Wait for your turn"}},
                    UnshownHint{"NotFoundByTheSearch",
                                [](GameHarness& game, MatchPlayer& /*player*/) {
                                    game.Tap("BtnBoost");
                                    // As the search driver answers when it gave up before it had a move.
                                    BoardPlayer::View().findChild<QuorinScriptObject*>()->Stop();
                                    Resolve<GameManager>().EngineAnswer({}, true);
                                },
                                {}},
                    UnshownHint{"CutShortByLeaving",
                                [](GameHarness& game, MatchPlayer& player) {
                                    game.Tap("BtnBoost");
                                    // Ends the match while the hint is being sought, which is the
                                    // case in which the test finds no manager.
                                    player.Leave();
                                },
                                {}}),
    [](const testing::TestParamInfo<UnshownHint>& info) { return info.param.Name; });

TEST_F(MatchTest, UndoIsOfferedOnThePlayersTurnAndTakesBackAPairAfterASecond)
{
    // With the pawn on h6 the king can flee, so a1-a8 is check and not mate. g8-h7 is the only
    // legal answer, which makes the move list below certain at any strength of the engine.
    Open("6k1/5pp1/7p/8/8/8/8/R3K3 w - - 0 1");
    // The player's ring lights with the undo button, so the engine's is lit until there is a move to take back.
    EXPECT_TRUE(game.Get("Engine").property("toMove").toBool());
    EXPECT_FALSE(game.Get("Player").property("toMove").toBool());
    EXPECT_FALSE(game.Get("BtnReStep").property("usable").toBool());
    player.Play("a1a8");
    game.Step();
    EXPECT_TRUE(game.IsShown("CheckEffect"));
    EXPECT_TRUE(game.Get("Engine").property("toMove").toBool());
    EXPECT_FALSE(game.Get("BtnReStep").property("usable").toBool());
    player.WaitForTurn();
    EXPECT_TRUE(game.Get("Player").property("toMove").toBool());

    game.Tap("BtnReStep");
    // The list must be whole at 0.8 s and empty 0.3 s later, which sets the undo between 0.8 and
    // 1.1 s after the tap.
    game.Wait(0.8);
    EXPECT_EQ(MoveList(), "1. a1-a8+ g8-h7");
    game.Wait(0.3);
    EXPECT_EQ(MoveList(), "");
    EXPECT_THAT(game.Sounds.Played, Contains("sound_undo"));
}

TEST_F(MatchTest, UndoTakesBackAPairThoughItsSpinnerHasGone)
{
    // The spinner goes either before the tap or halfway through the wait. The undo must come in
    // both cases, so it may not depend on the spinner to be carried out.
    for (const bool isGoneBeforeTheTap : {true, false}) {
        Open("6k1/5pp1/7p/8/8/8/8/R3K3 w - - 0 1");
        player.Play("a1a8");
        player.WaitForTurn();
        if (isGoneBeforeTheTap)
            Destroy(Match().ImageWaiter());
        game.Tap("BtnReStep");
        game.Wait(0.5);
        Destroy(Match().ImageWaiter());
        // Together with the 0.5 s above this makes 1.1 s, the full wait for an undo.
        game.Wait(0.6);
        EXPECT_EQ(MoveList(), "") << isGoneBeforeTheTap;
    }
}

TEST_F(MatchTest, StalemateIsAnnouncedAndLoses)
{
    Open("7k/8/5K2/8/8/8/8/6Q1 w - - 0 1");
    // From g6 the queen covers g8, g7 and h7 but does not attack h8, so Black has no move and is
    // not in check.
    player.Play("g1g6");
    game.Step();
    EXPECT_TRUE(game.IsShown("PatEffect"));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(game.Get("BtnBoost").property("usable").toBool()) << "energy must not be spent on a finished game";
    game.Sounds.Played.clear();
    game.Tap("BtnBoost");
    EXPECT_THAT(game.Sounds.Played, ElementsAre("sound_error")) << "and a tap on it is answered";
}

class FlagTest : public MatchTest, public testing::WithParamInterface<TimeType>
{
protected:
    void OpenTimed(int seconds)
    {
        LevelData level = MatchPlayer::CustomLevel(BackRank);
        level.TimeType = GetParam();
        // Sets both times, so that the same level serves every kind of clock, whichever of the two
        // it reads.
        level.TimeToGame = level.TimeToStep = seconds;
        Open(level);
    }
};

TEST_P(FlagTest, ThePlayerLosesOnTimeAndWinsWhenTheEnginesRunsOut)
{
    // This kind shows 00:00 from the start although the level asks for 3 seconds, so the low-time
    // warning is not awaited for it.
    const bool hasNoTime = GetParam() == TimeType::LimitTimeAllGame;
    OpenTimed(3);
    EXPECT_EQ(game.TextOf("Player/Limit").right(5), hasNoTime ? "00:00" : "00:03");
    player.Play("e1e2");
    player.Reply("g8-h8");
    // The player now stays idle. The warning has to come before the loss, so it is awaited first.
    game.WaitUntil([&] { return hasNoTime || game.Get("Player").property("lowOnTime").toBool(); });
    game.WaitUntil([] { return Match().IsGameOver(); });
    EXPECT_THAT(results, ElementsAre(false));

    // The engine then pauses for five seconds, or for all of its time per move.
    game.Random.Always = 0.999;
    // One second is less than the engine's pause, so its flag falls before it moves. Opening has
    // also cleared the loss recorded above.
    OpenTimed(1);
    player.Play("e1e2");
    player.WaitForTurn();
    EXPECT_THAT(results, ElementsAre(true));
}

INSTANTIATE_TEST_SUITE_P(EveryClock, FlagTest,
                         testing::Values(TimeType::LimitTimeAllGame, TimeType::LimitTimeGame, TimeType::LimitTimeMove,
                                         TimeType::DelayedControl, TimeType::BronsteinControl,
                                         TimeType::FisherControl));

TEST_F(MatchTest, TheInformationPopupShowsTheGameCopiesItsPositionAndChangesTheThemes)
{
    Open("4k3/8/2p5/3n4/8/2N5/P7/4K3 w - - 0 1");
    OpenInfo();
    EXPECT_TRUE(game.IsShown("NoMoves"));
    game.PressBack();

    player.Play("c3d5");
    player.Reply("e8-d8");
    OpenInfo();
    // With moves played the popup lists them itself, and the live list is not shown meanwhile.
    EXPECT_FALSE(game.IsShown("NoMoves") || game.IsShown("MoveList"));
    EXPECT_EQ(game.FindAll("MoveItem").size(), 2U);
    EXPECT_EQ(game.FindAll("MoveItem/Captured").size(), 1U);
    EXPECT_EQ(game.TextOf("Fen"), "3k4/8/2p5/3N4/8/8/P7/4K3 w - - 0...");

    game.Tap("BtnCopy");
    // The label above is shortened with dots, so the copy has to come from the full position,
    // which ends in a space.
    EXPECT_EQ(game.Device.Clipboard, "3k4/8/2p5/3N4/8/8/P7/4K3 w - - 0 2 ");
    game.Tap("ThemeOcean");
    game.Tap("ThemeModern");
    EXPECT_EQ(ThemesManager::Instance().ThemesBoardId(), 2);
    EXPECT_EQ(ThemesManager::Instance().ThemesPieceId(), 1);
    // One mark for the board and one for the pieces, as the two themes are chosen independently.
    EXPECT_EQ(game.FindAll("Selected").size(), 2U);
}

TEST_F(MatchTest, APositionThatTheClipboardRefusesGivesNoToast)
{
    Open(BackRank);
    OpenInfo();
    game.Device.ClipboardWorks = false;
    // A refusal must not be reported as a copy. The second tap, in the same popup, shows that the
    // toast does come once the clipboard works.
    game.Tap("BtnCopy");
    EXPECT_THAT(game.Toasts, testing::IsEmpty());

    game.Device.ClipboardWorks = true;
    game.Tap("BtnCopy");
    EXPECT_THAT(game.Toasts, ElementsAre("The position is on the clipboard"));
}

TEST_F(MatchTest, AHintWithoutEnergyIsOfferedForCoins)
{
    Open(BackRank);
    UserStorage::Instance().SetEnergy(0);
    EXPECT_EQ(game.TextOf("BoostCount"), "+");
    game.Tap("BtnBoost");
    game.Wait(0.3);
    game.Tap("BtnGetCoin");
    // The coins buy 3 energy, the price of one hint, and the offer has to close before the button
    // can be tapped again.
    game.WaitUntil([] { return UserStorage::Instance().Energy() == 3 && !UIManager::Instance().IsOpenedPopups(); });

    game.Tap("BtnBoost");
    EXPECT_TRUE(Match().IsWaitHelp());
}

TEST_F(MatchTest, ALockedThemeIsBoughtWithoutLeavingTheMatchOrElseLeadsToTheShop)
{
    Open(BackRank);
    UserStorage::Instance().SetCoins(50);
    OpenInfo();
    for (const char* theme : {"ThemeCherry", "ThemeRoyal"}) {
        game.Tap(theme);
        game.Wait(0.3);
        game.Tap("BtnBuy");
        game.Wait(0.3);
    }
    // The 50 coins pay for ThemeCherry, which becomes board 5, but not for ThemeRoyal, so the
    // pieces stay at set 0 and BtnOk leads on to the shop.
    EXPECT_EQ(ThemesManager::Instance().ThemesBoardId(), 5);
    EXPECT_EQ(ThemesManager::Instance().ThemesPieceId(), 0);

    game.Tap("BtnOk");
    EXPECT_EQ(UIManager::Instance().GetTopPopup()->Type, UiElementType::PopupShop);
}

TEST_F(MatchTest, AFailedSearchEndsInAMessageAndTheScreenCanStillBeLeft)
{
    Open(BackRank);
    // Hands the search a text that is no position, so that it fails by itself while the match is
    // open.
    BoardPlayer::View().findChild<QuorinScriptObject*>()->SetRequest("not a position", false);
    game.Wait(3);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(game.Toasts.size(), 1);
    EXPECT_FALSE(UIManager::Instance().IsOpenedPopups());

    // The manager is gone by now, so the view button, the popup and leaving all have to work
    // without it.
    game.Tap("UIViewButton");
    OpenInfo();
    game.PressBack();
    player.Leave();
}

TEST_F(MatchTest, ALinkOpensItsLevel)
{
    // The fixture has started the game already, and the link is an option for the launch, so it
    // has to be launched anew.
    game.Stop();
    game.Options.Link = "orlendo://open?id=level&number=3";
    game.Launch();
    player.WaitForMatch();
    // The number in the link is an index from zero, so 3 opens the fourth level of the list.
    EXPECT_EQ(Match().LevelData().FEN, LevelManager::Instance().LevelListAll.at(3).FEN);
    EXPECT_EQ(ConstantGame::GetCountStartGame(), 1);
}

TEST_F(MatchTest, TheFirstFrameOfALevelIsTheFinishedOne)
{
    const std::vector<LevelData>& levels = LevelManager::Instance().LevelListOtherLight;
    // Dereferenced at once, so the list must hold at least one level played as Black.
    const LevelData level = *std::ranges::find(levels, Black, &LevelData::PieceColor);
    game.Tap("Level" + QString::number(level.LevelNumber));
    game.Wait(0.3);
    game.Tap("BtnPlay");
    // Stops as soon as the board is really drawn, not merely created. No wait may be added before
    // the checks, as it would hide labels or pieces that are filled in late.
    game.WaitUntil([&] {
        const QQuickItem* board = game.Find("Board");
        return board && IsDrawn(*board);
    });

    EXPECT_EQ(player.PiecesOnScreen(), BoardPlayer::PiecesOf(level.FEN)) << "the board is set and turned for Black";
    EXPECT_EQ(game.TextOf("Player/Name"), "Player");
    EXPECT_EQ(game.TextOf("Engine/Name"), "ChessEngine");
    EXPECT_EQ(game.TextOf("Player/Limit"), "Moves: 1");
    EXPECT_EQ(game.TextOf("HintPrice"), "3");
    EXPECT_EQ(game.TextOf("UIViewLabel"), "2D");
}

} // namespace
