/*
 * Tests on screenshots how UIBoard draws a position: the side it is seen from, the marks copied
 * from a match, and the change of look with a theme. The fixture shows a board 320 wide without a
 * rim, so a square is 40 wide and can be found by column and row. Init gives the board its
 * position and has to come before anything is looked at.
 */
#include "gameplay/diagram/UIBoard.h"

#include "gameplay/themes/ThemesManager.h"
#include "support/WidgetTest.h"

namespace {

constexpr auto LoneKing = "k7/8/8/8/8/8/8/8 w - - 0 1";

class UIBoardTest : public WidgetTest
{
protected:
    UIBoardTest()
    {
        game.Stop();
        game.Start();
        board = &Show<UIBoard>("BoardPicture { width: 320; rim: 0 }");
    }

    /// Whether the middle of a square, counted from the top left, is as dark as a black piece.
    bool HasBlackPiece(int column, int row) const
    {
        // Reads at 0.7 of the square's height instead of its centre: column 7, row 7 gives (300,
        // 308) on the item.
        const QPoint middle = board->Item()->mapToScene(QPointF(column + 0.5, row + 0.7) * 40).toPoint();
        return game.Screenshot().pixelColor(middle).red() < 130;
    }

    UIBoard* board = nullptr;
};

TEST_F(UIBoardTest, DrawsThePositionFromThePlayersSide)
{
    board->Init(LoneKing, true, false);
    EXPECT_TRUE(HasBlackPiece(0, 0));
    EXPECT_FALSE(HasBlackPiece(7, 7));

    board->Init(LoneKing, true, true);
    EXPECT_FALSE(HasBlackPiece(0, 0));
    EXPECT_TRUE(HasBlackPiece(7, 7));
}

TEST_F(UIBoardTest, AMarkLiesWhereItLayInTheMatchForBothColours)
{
    auto& marked = Show<BasePlane>("SquareMarks {}");
    marked.SetView(BasePlane::TypeViewPlane::Check, false);
    // Only the plane of b7 has been given a view, so just one mark may be copied. It belongs to
    // column 1, row 1 from the top left, hence (40, 40), and Init must not turn it along with the
    // pieces for Black.
    const HintPlanes planes{{"plane_b7", &marked}, {"plane_e4", &Show<BasePlane>("SquareMarks {}")}};

    for (const bool isBlack : {false, true}) {
        board->Init(LoneKing, true, isBlack, planes);
        const auto marks = ComponentsUnder<BasePlane>(board->Item());
        ASSERT_EQ(marks.size(), 1U);
        EXPECT_EQ(marks[0]->Item()->position(), QPointF(40, 40));
        EXPECT_EQ(marks[0]->TypeView, BasePlane::TypeViewPlane::Check);
        EXPECT_EQ(marks[0]->ColorView, QColor(Qt::red));
    }
}

TEST_F(UIBoardTest, FollowsBothThemes)
{
    // The position stays the same throughout, so the second picture differs from the first by the
    // piece theme alone, and the third from the second by the board theme alone.
    board->Init(LoneKing, true, false);
    const QImage first = game.Screenshot();
    ThemesManager::Instance().SetThemesPieceId(1);
    const QImage second = game.Screenshot();
    EXPECT_NE(second, first);
    ThemesManager::Instance().SetThemesBoardId(1);
    EXPECT_NE(game.Screenshot(), second);
}

} // namespace
