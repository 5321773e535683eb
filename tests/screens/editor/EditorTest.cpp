/*
 * Works the board editor by mouse, finger and long press, and reads the result back as the piece
 * placement of its FEN. EditorPlayer finds squares and palette entries by name and sets up a board
 * from a list such as "Ke1 ke8", where a capital stands for White. A king is either on the board
 * or in the palette, while the other pieces can be taken from it again and again. The last tests
 * turn to refused positions, the game lengths kept in the settings and the deleting of a saved
 * level.
 */
#include "data/progress/LevelsStorage.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Stage.h"
#include "screens/editor/UIBaseLevelCustom.h"
#include "services/localization/LocalizationManager.h"
#include "support/EditorPlayer.h"
#include "support/PlayedLevels.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString StartPlacement = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

class EditorTest : public testing::Test
{
protected:
    EditorTest()
    {
        game.Start();
        editor.Open();
    }

    UIBaseLevelCustom& Screen() const { return *GetComponent<UIBaseLevelCustom>(&game.Get("Editor")); }
    // Keeps only the first field of the FEN; the side to move, castling and counters are left out.
    QString Placement() const { return Screen().Fen().section(' ', 0, 0); }
    bool PaletteHasKings() const
    {
        return game.IsShown("PaletteWhiteKing/4_PieceKingWhite") && game.IsShown("PaletteBlackKing/5_PieceKingBlack");
    }

    void DragByFinger(const QString& from, const QString& to)
    {
        // Created on the first call and shared by all later ones.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        constexpr int Frames = 8;
        QWindow* window = &Stage::Instance().Window();
        const QPoint start = editor.PointOf(from);
        const QPoint end = editor.PointOf(to);
        // The sequence is a temporary that sends its event at the end of the statement, so the
        // step after it already meets the new touch.
        QTest::touchEvent(window, screen).press(0, start, window);
        for (int frame = 1; frame <= Frames; ++frame) {
            // Multiplies before dividing, so rounding does not add up and the eighth move lands
            // exactly on the end. Over 80 points the finger goes 10 at a time.
            QTest::touchEvent(window, screen).move(0, start + (end - start) * frame / Frames, window);
            game.Step();
        }
        QTest::touchEvent(window, screen).release(0, end, window);
        game.Step(2);
    }

    void Tap(const QString& button, int times)
    {
        for (int tap = 0; tap < times; ++tap)
            game.Tap(button);
    }

    GameHarness game;
    EditorPlayer editor{game};
};

TEST_F(EditorTest, OpensOnTheStartPositionAndSharesIt)
{
    // The white king stands on the board, so the palette must not offer one.
    EXPECT_FALSE(game.IsShown("4_PieceKingWhite"));
    game.Tap("BtnShareCustomGame");
    EXPECT_EQ(game.Device.Clipboard, StartPlacement + " w KQkq - 0 1");
}

TEST_F(EditorTest, APieceFreesTheSquareThatItLeavesAndBlocksTheOneItReaches)
{
    editor.Drag("e2", "e4");
    // Refused, as e4 is taken, so the pawn goes back to d2 and the queen finds no room there two
    // lines below. Only e2 has become free, and it takes the rook.
    editor.Drag("d2", "e4");
    editor.Drag("PaletteQueen", "e4");
    editor.Drag("PaletteQueen", "d2");
    editor.Drag("PaletteRook", "e2");
    editor.Drag("e2", "a5");
    EXPECT_EQ(Placement(), "rnbqkbnr/pppppppp/8/R7/4P3/8/PPPP1PPP/RNBQKBNR");
    EXPECT_EQ(game.FindAll("w-queen").size(), 2U) << "one on d1 and one in the palette";
}

TEST_F(EditorTest, AFingerDragsAsTheMouseDoes)
{
    game.Tap("BtnClearPieces");
    DragByFinger("PaletteWhiteKing", "e1");
    DragByFinger("PaletteKnight", "b1");
    DragByFinger("b1", "c3");
    EXPECT_EQ(Placement(), "8/8/8/8/8/2N5/8/4K3");
}

TEST_F(EditorTest, RecolouringThePaletteLeavesTheBoardAndTheKingsAlone)
{
    // Pieces of both colours lie on the board, so a change of colour that reached beyond the
    // palette would show in the placement.
    editor.Arrange("Qa1 qb1 Ke1 Pc2");
    game.Tap("BtnBlackPieces");
    EXPECT_EQ(Placement(), "8/8/8/8/8/8/2P5/Qq2K3");
    EXPECT_TRUE(game.IsShown("PalettePawn/b-pawn"));
}

TEST_F(EditorTest, ALongPressRemovesAPieceFromTheBoardButNotFromThePalette)
{
    editor.Arrange("Ra1");
    // The rook is the only piece on the board, so both kings are in the palette and can be held
    // there too.
    game.Hold(game.Get("a1"), 1.2);
    game.Hold(game.Get("PaletteRook"), 1.2);
    game.Hold(game.Get("PaletteWhiteKing"), 1.2);
    EXPECT_EQ(Placement(), "8/8/8/8/8/8/8/8");
    EXPECT_TRUE(PaletteHasKings());

    editor.Drag("PaletteRook", "a1");
    game.Press(editor.PointOf("a1"));
    game.Move(editor.PointOf("a3"));
    // Longer than the holds above that remove a piece, but the pointer has moved away from a1, so
    // the rook survives and lands on a3.
    game.Wait(1.5);
    game.Release(editor.PointOf("a3"));
    EXPECT_EQ(Placement(), "8/8/8/8/8/R7/8/8") << "a slow drag is no long press";
}

TEST_F(EditorTest, OffTheBoardAPieceIsDiscardedButAKingGoesBack)
{
    editor.Arrange("Ke1 Ra1");
    // The button serves only as a place off the board. The king returns to e1 and the rook is
    // gone, which frees a1 for the black king below.
    for (const char* place : {"e1", "a1", "PaletteBlackKing", "PaletteQueen"})
        editor.Drag(place, "BtnPlayCustomGame");
    editor.Drag("PaletteBlackKing", "a1");
    EXPECT_EQ(Placement(), "8/8/8/8/8/8/8/k3K3");
}

TEST_F(EditorTest, ClearingReturnsTheKingsAndTheStartPositionTakesThemAway)
{
    editor.Arrange("Ke1 ke8");
    // Sends the black king back to the palette, so that clearing meets one king already there and
    // one still on the board.
    game.Hold(game.Get("e8"), 1.2);
    game.Tap("BtnClearPieces");
    EXPECT_TRUE(PaletteHasKings());
    editor.Drag("PaletteWhiteKing", "e4");
    // The white king stands on e4 and the black one is in the palette. Both have to end on their
    // own squares and leave the palette.
    game.Tap("BtnDefaultPieces");
    EXPECT_EQ(Placement(), StartPlacement);
    EXPECT_FALSE(game.IsShown("4_PieceKingWhite") || game.IsShown("5_PieceKingBlack"));
}

TEST_F(EditorTest, ADragSurvivesTheBoardBeingResetOrTheScreenGoing)
{
    game.Press(editor.PointOf("e2"));
    game.Move(editor.PointOf("e4"));
    // Changing the pieces in the middle of the drag resets the board, so the release must not put
    // the pawn on e4.
    ThemesManager::Instance().SetThemesPieceId(0);
    game.Step(3);
    game.Release(editor.PointOf("e4"));
    EXPECT_EQ(Placement(), StartPlacement);

    // Asked for in advance, because the square is gone once the editor has been destroyed.
    const QPoint square = editor.PointOf("e4");
    game.Press(editor.PointOf("PaletteQueen"));
    game.Move(square);
    Destroy(&game.Get("Editor"));
    game.Release(square);
    // The dragged queen must not stay behind on the screen without its editor.
    EXPECT_FALSE(game.IsShown("w-queen"));
}

TEST_F(EditorTest, RefusesWhatTheRulesCannotPlay)
{
    const QString refusal = LocalizationManager::Instance().GetString("Invalid_position");
    // Tries to play and closes whichever window comes up, the refusal or the game settings, so
    // that the next position starts from the bare editor. The board must be the same afterwards in
    // both cases.
    const auto isRefused = [&] {
        const QString before = Placement();
        game.Tap("BtnPlayCustomGame");
        const bool refused = game.IsShown("DialogText") && game.TextOf("DialogText") == refusal;
        game.Tap(refused ? "BtnOk" : "PopupCustomSettings/BtnClose");
        EXPECT_EQ(Placement(), before);
        return refused;
    };
    // No king or only one, a black king in check with White to move, kings side by side, and pawns
    // on the first or last rank.
    for (const char* pieces : {"", "Ke1", "Ke1 ke8 Re4", "Ke4 ke5", "Ke1 ke8 Pa8", "Ke1 ke8 pa1", "Ke1 ke8 Pa1"}) {
        editor.Arrange(pieces);
        EXPECT_TRUE(isRefused()) << pieces;
    }
    // The rook on e4 is black here, so White is in check on its own move, which the rules allow.
    for (const char* pieces : {"Ka1 kh8", "Ke1 ke8 re4"}) {
        editor.Arrange(pieces);
        EXPECT_FALSE(isRefused()) << pieces;
    }
    // The palette has a single white king, so a board with two has to be set from a FEN.
    Screen().property("board").value<UIBoard*>()->SetBoardFen("k7/8/8/8/8/8/8/K6K w - - 0 1", false, true);
    EXPECT_TRUE(isRefused());
}

TEST_F(EditorTest, EachLengthKeepsToItsRangeAndIsOfferedAgain)
{
    // 580 seconds show as 09:40 and the count of moves as 296. Both are set before the popup
    // opens.
    AppSettings::SetCustomGameLength(580);
    AppSettings::SetCustomGameCountMove(296);
    game.Tap("BtnPlayCustomGame");
    EXPECT_EQ(game.TextOf("TimeControlLength"), "Unlimited");
    // An unlimited game has no length to change, so its arrow is hidden.
    EXPECT_FALSE(game.IsShown("BtnSelectLenghtNext"));

    struct Step
    {
        const char* Button;
        int Times;
        const char* Length;
    };
    // Each step goes on from the one before. Three times ten seconds on 09:40 would be 10:10 but
    // stop at 10:00, and 00:10 is the least for a move. The types form a ring, so three steps back
    // from there reach the count of moves. From 296 that goes down to 295, then up by fives to
    // 305.
    constexpr Step steps[] = {{"BtnSelectTypeNext", 1, "09:40"},    {"BtnSelectLenghtNext", 3, "10:00"},
                              {"BtnSelectTypeNext", 1, "00:10"},    {"BtnSelectLenghtPreview", 1, "00:10"},
                              {"BtnSelectLenghtNext", 2, "00:12"},  {"BtnSelectTypePreview", 3, "296"},
                              {"BtnSelectLenghtPreview", 1, "295"}, {"BtnSelectLenghtNext", 2, "305"},
                              {"BtnSelectTypePreview", 1, "10:00"}, {"BtnSelectLenghtPreview", 1, "09:50"}};
    for (const Step& step : steps) {
        Tap(step.Button, step.Times);
        EXPECT_EQ(game.TextOf("TimeControlLength"), step.Length) << step.Button;
    }

    // The type and all three lengths have to come back from the stored settings, each with its
    // last value.
    game.Restart();
    editor.Open();
    game.Tap("BtnPlayCustomGame");
    EXPECT_EQ(game.TextOf("TimeControlName"), "Fischer");
    EXPECT_EQ(game.TextOf("TimeControlLength"), "09:50");
    EXPECT_EQ(AppSettings::CustomGameMove(), 12);
    EXPECT_EQ(AppSettings::CustomGameCountMove(), 305);
}

TEST_F(EditorTest, AnArrowAtItsLimitClicksAndChangesNothing)
{
    // Set before the popup opens. 60 seconds for a move show as 01:00, the upper limit.
    AppSettings::SetIndexCustomGameType(static_cast<int>(TimeType::LimitTimeMove));
    AppSettings::SetCustomGameMove(60);
    game.Tap("BtnPlayCustomGame");
    EXPECT_FALSE(game.Get("BtnSelectLenghtNext").property("usable").toBool()) << "it looks disabled";
    EXPECT_TRUE(game.Get("BtnSelectLenghtPreview").property("usable").toBool());
    // Drops the sounds made so far, so that the list below holds only those of the one tap at the
    // limit.
    game.Sounds.Played.clear();
    game.Tap("BtnSelectLenghtNext");
    EXPECT_EQ(game.TextOf("TimeControlLength"), "01:00");
    EXPECT_EQ(game.Sounds.Played, QStringList{"ButtonClick"});
}

TEST_F(EditorTest, ASelectedLevelIsDescribedAndCanBeDeleted)
{
    for (int number = 0; number < 3; ++number) {
        MarkAsPlayed({.LevelNumber = number, .LevelType = LevelTargetEnum::Custom, .IsCustom = true}, 0);
    }
    // The levels are stored first, so that the editor comes up with all three after the restart.
    game.Restart();
    editor.Open();
    Screen().SetCurrentLevel(1);
    const QList<QQuickItem*> dots = game.Get("PageDots").childItems();
    // The dots number one more than the saved levels, and the extra one comes first, so level 1
    // has dot 2. The assertion also keeps that index within the list.
    ASSERT_EQ(dots.size(), 1 + 3);
    EXPECT_EQ(dots[2]->property("color"), QColor(Qt::white));

    game.Tap("BtnDelete");
    EXPECT_EQ(game.Get("BtnOk").property("kind"), "danger") << "deleting cannot be undone";
    EXPECT_EQ(game.Get("BtnCancel").property("kind"), "primary");
    game.Tap("BtnOk");
    // Only the selected level may go; the other two stay.
    EXPECT_FALSE(LevelsStorage::Instance().FindCustomProgress(1));
    EXPECT_EQ(LevelsStorage::Instance().LevelCustomProgress.size(), 2U);
}

} // namespace
