/*
 * Checks how FENHelper reads FEN text, by flattening a board into 64 letters that can be compared
 * at once, and how it turns square names and answers questions about the rest of the text.
 */
#include "gameplay/diagram/FENHelper.h"

#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

/// One letter a square, with '-' for an empty one.
QString Letters(const QString& fen, bool revert = false)
{
    QString letters;
    for (const FENHelper::UIPiece& square : FENHelper::GetBoardState(fen, revert))
        letters += FENHelper::GetTypePiece(square.Type);
    return letters;
}

TEST(FENHelper, ReadsTheSquaresFromEitherSide)
{
    const QString start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    EXPECT_EQ(Letters(start), "rnbqkbnrpppppppp" + QString(32, '-') + "PPPPPPPPRNBQKBNR");
    EXPECT_EQ(Letters(start, true).left(8), "RNBKQBNR");
    // The lookup goes by the square's own coordinates, not its place in the list: row 7, column 4
    // counted from a8 is e1, though the turned list holds that king at index 3.
    EXPECT_EQ(FENHelper::GetPieceType(FENHelper::GetBoardState(start, true), 7, 4)->Type, GameTypeEnum::WhiteKing);
}

TEST(FENHelper, ABadPlacementStaysOnTheBoard)
{
    // In "7qqq/9k/r" the first q fills the eighth file and the others are dropped; 9 runs past its
    // row, so k is dropped too, and r still opens the third row. The unknown letter x reads as a
    // white pawn, and a ninth row is ignored.
    const std::pair<const char*, QString> cases[] = {
        {"", ""}, {"k w - - 0 1", "k"}, {"2x", "--P"}, {"7qqq/9k/r", "-------q--------r"}, {"////////k", ""}};
    for (const auto& [fen, letters] : cases)
        EXPECT_EQ(Letters(fen), letters.leftJustified(64, '-')) << fen;
}

TEST(FENHelper, AnswersAboutSquaresAndTheRestOfTheText)
{
    EXPECT_EQ(FENHelper::ConvertToOpponentSquare("a1"), "h8");
    // Both coordinates are mirrored: e, the fifth file, becomes the fourth, d, and rank 2 becomes
    // 7.
    EXPECT_EQ(FENHelper::ConvertToOpponentSquare("e2"), "d7");
    EXPECT_EQ(FENHelper::GetGameColor("8/8 w - - 0 1"), 1);
    EXPECT_EQ(FENHelper::GetGameColor("8/8"), -1);
    EXPECT_TRUE(FENHelper::DisablePassedPawn("r7/8 b KQkq - 0 1"));
    EXPECT_FALSE(FENHelper::DisablePassedPawn("r7/8 w KQkq e6 0 1"));
}

} // namespace
