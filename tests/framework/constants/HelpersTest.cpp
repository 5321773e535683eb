/*
 * Checks small helpers by their results: piece kinds and sprite names, the pause after a search,
 * position strings, the judgement of a tablet, weekdays and the comparison of points. They are
 * called directly; a harness is started only where random numbers or the screen of the device
 * matter.
 */
#include "framework/constants/Helpers.h"

#include "chess/rules/ChessEngine.h"
#include "framework/constants/DateTimeExtensions.h"
#include "framework/constants/FloatPoint.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

using testing::StrEq;
using testing::ThrowsMessage;

TEST(Helpers, APieceAndAColourMakeTheKindWithTheirSprite)
{
    using enum GameRulesType;
    for (const auto& [piece, name] : {std::pair{Queen, "queen"},
                                      {Rook, "rook"},
                                      {Bishop, "bishop"},
                                      {Knight, "knight"},
                                      {King, "king"},
                                      {Pawn, "pawn"}}) {
        const GameTypeEnum white = Helpers::GetGameRulesType(GameTypeColor::White, piece);
        const GameTypeEnum black = Helpers::GetGameRulesType(GameTypeColor::Black, piece);
        EXPECT_EQ(Helpers::GetSpriteName(white), QString("w-") + name);
        EXPECT_EQ(Helpers::GetSpriteName(black), QString("b-") + name);
        // A black kind maps to the white kind of the same piece.
        EXPECT_EQ(Helpers::GetWhiteSpriteName(black), white);
    }
    EXPECT_EQ(Helpers::GetGameRulesType(GameTypeColor::White, King), GameTypeEnum::WhiteKing);
    EXPECT_EQ(Helpers::GetSpriteName(GameTypeEnum::ChessCell), "");

    EXPECT_THAT([] { Helpers::GetGameRulesType(GameTypeColor::None, King); },
                ThrowsMessage<std::out_of_range>(StrEq("color")));
    EXPECT_THAT([] { Helpers::GetGameRulesType(GameTypeColor::Black, Undefined); },
                ThrowsMessage<std::out_of_range>(StrEq("piece")));
}

TEST(Helpers, OnlyTheKnightsAreNamedAfterThePlayersSide)
{
    // Side 1 makes the white knight the player's own and side -1 the black one. The queen's name
    // ignores the side, and Plane is named as the opponent's knight for both.
    const auto names = [](int side) {
        using enum GameTypeEnum;
        ChessEngine rules;
        rules.c0_side = side;
        QStringList all;
        for (const GameTypeEnum type : {WhiteKnight, BlackKnight, BlackQueen, DragParticle, Plane})
            all += Helpers::GetPieceString(rules, type);
        return all.join(' ');
    };

    EXPECT_EQ(names(1), "knight oponents_knight queen DragParticle oponents_knight");
    EXPECT_EQ(names(-1), "oponents_knight knight queen DragParticle oponents_knight");
}

TEST(Helpers, AQuickSearchIsStretchedButNotPastTheTimeForAMove)
{
    GameHarness game;
    game.StartEngine();
    game.Random.Always = 0.75;

    EXPECT_EQ(Helpers::CalculatePause(0.3, TimeType::LimitTimeGame, 2), 4);
    EXPECT_EQ(Helpers::CalculatePause(0.3, TimeType::LimitTimeMove, 2), 2);
    // A search that already took longer than the limit of 2 keeps its 2.5; the limit holds back
    // only the added pause, as in the line above, where 4 becomes 2.
    EXPECT_EQ(Helpers::CalculatePause(2.5, TimeType::LimitTimeMove, 2), 2.5);
}

TEST(Helpers, TheEditorsPositionNeedsItsOwnFormAndBothKings)
{
    // This form has a slash, not a space, before the side to move. The rejected strings have, in
    // turn, the usual space, no black king, no white king, an unknown side, no pieces and no text.
    EXPECT_TRUE(Helpers::CheckFENValid("4k3/8/8/8/8/8/8/4K3/w KQkq - 0 1"));
    for (const char* fen : {"4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", "8/8/8/8/8/8/8/4K3/w KQkq - 0 1",
                            "4k3/8/8/8/8/8/8/8/w KQkq - 0 1", "4k3/8/8/8/8/8/8/4K3/x KQkq - 0 1", "////////w  -  ", ""})
        EXPECT_FALSE(Helpers::CheckFENValid(fen)) << fen;
}

TEST(Helpers, WhiteMovesFirstUnlessTheSecondFieldSaysBlack)
{
    EXPECT_EQ(Helpers::GetColorFirstMove("8/8 b - -"), GameTypeColor::Black);
    // Only a second field that is exactly "b" means Black; a longer word, a lone first field or an
    // empty string falls back to White.
    for (const char* fen : {"8/8 w - -", "8/8 black", "b", ""})
        EXPECT_EQ(Helpers::GetColorFirstMove(fen), GameTypeColor::White) << fen;
}

TEST(Helpers, ATabletIsJudgedOnceByItsSmallerSide)
{
    for (const int side : {599, 600}) {
        GameHarness game;
        game.Device.Screen = {1280, side};
        game.StartEngine();
        EXPECT_EQ(Helpers::IsTablet(), side == 600);

        // The first answer is kept, so a later change of the screen does not alter it, while the
        // new harness of the next round judges afresh.
        game.Device.Screen = {100, 100};
        EXPECT_EQ(Helpers::IsTablet(), side == 600);
    }
}

TEST(DateTimeExtensions, SundayEndsAWeekThatStartsOnMonday)
{
    const QDate sunday(2024, 5, 19);

    // The result counts the days since the week began: Sunday the 19th is 6 days after Monday the
    // 13th.
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(sunday, Qt::Monday), 6);
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(sunday, Qt::Sunday), 0);
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(sunday.addDays(1), Qt::Sunday), 1);
}

TEST(FloatPoint, APointThatIsNotANumberEqualsItselfOnlyByEquals)
{
    const FloatPoint point(1, 2, NAN);

    EXPECT_TRUE(point.Equals(point));
    // NaN differs from itself under ==, so only Equals can recognize such a point.
    EXPECT_FALSE(point == point);
    EXPECT_FALSE(point.Equals(FloatPoint::Default));
}
