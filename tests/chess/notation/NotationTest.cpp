/*
 * Tests the notation side of the rules object: SAN, PGN, Chess960 castling, annotations and the
 * small text helpers. Moves appear in two forms, the SAN that people read and the list form kept
 * in c0_moveslist, such as e7d8[N] or e1g1[0]. The Pgn fixture holds one game and collects its log
 * messages, so that tests can check both the moves that were read and the errors reported on the
 * way.
 */
#include "chess/notation/MoveText.h"
#include "chess/rules/ChessEngine.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Pgn : public testing::Test
{
protected:
    Pgn()
    {
        Game.SetLog([this](const std::string& message) { Log.push_back(message); });
    }

    ChessEngine Game;
    std::vector<std::string> Log;
};

} // namespace

TEST(San, IsWrittenAndReadBack)
{
    // Two rooks on a rank are told apart by file, but two on a file get the full origin and a
    // hyphen, Ra1-a3. The knight on e2 is pinned, so Nc3 needs no origin. In the last case the
    // king stands on a1, so e1g1 is a plain rook move and not castling.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"4k3/8/8/8/8/8/4K3/R6R w", "a1d1", "Rad1"},        {"4k3/8/8/R7/8/8/4K3/R7 w", "a1a3", "Ra1-a3"},
        {"7k/8/8/8/3p4/1N3N2/2N5/K7 w", "c2d4", "Nc2-xd4"}, {"4k3/4r3/8/8/8/8/4N3/1N2K3 w", "b1c3", "Nc3"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6", "exd6"},  {"3r4/4Pk2/8/8/8/8/8/4K3 w", "e7d8[N]", "exd8=N+"},
        {"6k1/5ppp/8/8/8/8/8/R3K3 w", "a1a8", "Ra8#"},      {"7k/8/6K1/8/8/8/8/5Q2 w", "f1f7", "Qf7"},
        {"4k3/8/8/8/8/8/8/R3K3 w Q", "e1c1[0]", "O-O-O"},   {"k7/8/8/8/8/8/8/K3R3 w KQ", "e1g1", "Rg1"},
    };
    for (const auto& [fen, move, san] : cases) {
        ChessEngine game = ChessEngine::FromFEN(fen);
        EXPECT_EQ(game.c0_from_SAN_standard(san, "w"), move);
        EXPECT_EQ(game.c0_to_SAN_standard(move, "b"), "");
        EXPECT_EQ(game.c0_to_SAN_standard(move, "w"), san);
        // Writing the SAN for the side to move also plays the move, so it is Black's turn now.
        // That is why each case starts from a new game.
        EXPECT_EQ(game.c0_sidemoves, -1);
    }
}

TEST(San, ReadsLooseSpellingsAndRefusesWhatIsNotLegal)
{
    const ChessEngine game = ChessEngine::FromFEN("7k/1P6/8/3pP3/8/3p4/4P3/K3R3 w KQ d6");
    // Both e-pawns can take on the d-file: "ed" gives the en passant capture and "ed3" the other.
    // A bare b8 is read without a promotion suffix. A promotion to a king, or on a square short of
    // the last rank, gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"b8Q", "b7b8[Q]"},  {"b8", "b7b8"}, {"ed", "e5d6"}, {"ed3", "e2d3"}, {"exd6ep", "e5d6"},
        {"e2-e4!?", "e2e4"}, {"O-O", ""},    {"b8=K", ""},   {"e4=Q", ""},    {"Ze4", ""},
        {"R", ""},           {"e", ""},      {"", ""},
    };
    for (const auto& [san, move] : cases)
        EXPECT_EQ(game.c0_from_SAN_standard(san, "w"), move) << san;
}

TEST_F(Pgn, ReadsPastTagsCommentsAndVariationsAndLeavesTheGameAlone)
{
    Game.c0_set_start_position("d2d4");
    const std::string fen = Game.GetCurrentFEN();
    // The bracket inside {(} opens no variation, variations may nest, the null move Z0 is skipped,
    // and nothing after the result 1 - 0 is read.
    EXPECT_EQ(Game.c0_get_moves_from_PGN(
                  "[Event \"Club (B)\"]\r\n[Result \"1–0\"]\n\n1.e4 {best :) [%clk 1] http://a.b} 1... e5\n"
                  "2. Nf3 $1 (2. f4 {(} exf4 (2... d5 $2)) 2...Nc6 3. Bc4$14 Z0 Bc5 4. O-O 1 - 0 5. a3"),
              "e2e4e7e5g1f3b8c6f1c4f8c5e1g1[0]");
    EXPECT_FALSE(Game.c0_errflag);
    // c0_PG_1 holds the moves just read. An empty argument writes the game's own moves instead,
    // though the result still comes from the PGN.
    EXPECT_EQ(Game.c0_put_to_PGN(Game.c0_PG_1),
              "[Event \"Club (B)\"]\r\n[Result \"1–0\"]\r\n\r\n1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O  1-0");
    EXPECT_THAT(Game.c0_put_to_PGN(""), testing::EndsWith("1. d4  1-0"));
    EXPECT_EQ(Game.GetCurrentFEN(), fen);
}

TEST_F(Pgn, ReportsErrorsAndKeepsWhatCameBefore)
{
    // Reading stops at the illegal Ke6, so d4 is not tried although it would be legal for White.
    EXPECT_EQ(Game.c0_get_moves_from_PGN("1. e4 e5 2. Nf3 Ke6 3. d4"), "e2e4e7e5g1f3");
    EXPECT_TRUE(Game.c0_errflag);
    EXPECT_EQ(Game.c0_get_moves_from_PGN("1. e4 (1. d4 e5"), "e2e4");
    EXPECT_EQ(Game.c0_put_to_PGN("e2e4e7e4"), "1. e4  ");
    EXPECT_TRUE(Game.c0_errflag);
    // The first two messages come from the illegal move, the next two from the variation left
    // open, and the last from writing e7e4.
    EXPECT_THAT(Log, ElementsAre("Can't parse this PGN! move:2.b Ke6", "There was an error in PGN parsing!",
                                 "Sorry, can't parse this PGN! Errors inside.", "There was an error in PGN parsing!",
                                 "Can't parse 1b:e7e4"));
}

TEST_F(Pgn, StartsFromItsFenTag)
{
    EXPECT_EQ(Game.c0_get_moves_from_PGN("[FEN \"4k2r/8/8/8/8/8/8/4K3 b k - 0 9\"] 9... O-O 10. Ke2 *"), "e8g8[0]e1e2");
    // The writer counts from move 1 whatever number the FEN gives, and puts no number before a
    // first move by Black.
    EXPECT_EQ(Game.c0_put_to_PGN(Game.c0_PG_1), "[FEN 4k2r/8/8/8/8/8/8/4K3 b k - 0 9]\r\n\r\nO-O 2. Ke2  ");
}

TEST_F(Pgn, CastlesByTheChess960Rules)
{
    const std::string tags = "[SetUp 1]\r\n[FEN 1rk4r/1p6/8/8/8/8/8/1R3KR1 w GBhb - 0 1]\r\n\r\n";
    // A castling move takes four characters like a plain move, 00** for the short side and 000*
    // for the long.
    EXPECT_EQ(Game.c0_get_moves_from_PGN(tags + "1. O-O O-O-O"), "00**000*");
    EXPECT_EQ(Game.c0_put_to_PGN("00**000*"), tags + "1. 0-0 0-0-0  ");

    EXPECT_TRUE(Game.c0_fischer_cstl_move("00**", true));
    // The queue spells out both parts, king f1 to g1 and rook g1 to f1, while the move list keeps
    // the short form.
    EXPECT_EQ(Game.c0_moves2do, "f1g1g1f1[0]");
    EXPECT_EQ(Game.c0_moveslist, "00**");
    Game.c0_set_start_position("00**000*");
    EXPECT_EQ(Game.GetCurrentFEN(), "2kr3r/1p6/8/8/8/8/8/1R3RK1 w - - 0 2 ");

    // The rook on f1 now guards a square that the black king would cross.
    EXPECT_EQ(Game.c0_get_moves_from_PGN(tags + "1. O-O O-O"), "00**");
    EXPECT_TRUE(Game.c0_errflag);
}

TEST(Chess960, RecordsTheCastlingPiecesOfAFen)
{
    EXPECT_EQ(ChessEngine::FromFEN("r3k2r/8/8/8/8/8/8/R3K2R w KQkq").c0_fischer_cst,
              "{wK}wKe1;{bK}bKe8;{bLR}bRa8;{bRR}bRh8;{wLR}wRa1;{wRR}wRh1;");
    // The right B names the rook on the b-file, so b1 is recorded and not a1. Both kings are
    // listed even when one side has no rights, but without a black king nothing is recorded.
    EXPECT_EQ(ChessEngine::FromFEN("4k3/8/8/8/8/8/8/RR2K3 w BQ").c0_fischer_cst, "{wK}wKe1;{bK}bKe8;{wLR}wRb1;");
    EXPECT_EQ(ChessEngine::FromFEN("8/8/8/8/8/8/8/R3K2R w KQ").c0_fischer_cst, "");
}

TEST(Annotations, AreSpeltOutFromTheGlossary)
{
    ChessEngine game;
    game.c0_NAGs_define();
    // Outside round brackets each annotation gets its own braces; inside them it gets none. A
    // number that the glossary lacks is shown as it is.
    EXPECT_EQ(Rules::ExpandAnnotations("$1 ($139 $154) $195$201 $999", game.c0_NAGs),
              "{[good move ('!')]} ([Black has severe time control pressure] [Bishops of same color]) "
              "{[Backwards pawn]}{[Diagram ('D', '#')]} {[Nag:999]}");
}

TEST(NotationText, EscapesLinks)
{
    // The link ends at the space, its special characters are escaped, and upper-case HTTP is not
    // taken for a link.
    EXPECT_EQ(ChessEngine::c0_ReplUrl("see https://a.b/?c&d='><i> HTTP://no"),
              "see <a href='https://a.b/?c&amp;d=&#39;&gt;&lt;i&gt;' target='blank' >link»</a> HTTP://no");
}

TEST(NotationText, ReplacesUntilNothingIsLeftAndAlwaysEnds)
{
    // Replacing goes on over its own results: aabb becomes abab, then baba, then bbaa.
    EXPECT_EQ(ChessEngine::c0_ReplaceAll("a     b", "  ", " "), "a b");
    EXPECT_EQ(ChessEngine::c0_ReplaceAll("aabb", "ab", "ba"), "bbaa");
    // The replacement contains the text sought, so a single pass is made; repeating it would never
    // end.
    EXPECT_EQ(ChessEngine::c0_ReplaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(ChessEngine::c0_ReplaceAll("abc", "", "x"), "abc");
    // Here aab becomes abbaa and then bbaabaa, which holds aab again. The bound on the size shows
    // that the work is cut off.
    EXPECT_LT(ChessEngine::c0_ReplaceAll("aabbaabb", "ab", "bbaa").size(), 200u);
}

TEST(NotationText, FindsTheTextOfATag)
{
    // A closing tag before the first opening one is passed over, and a tag that is never closed
    // gives nothing.
    EXPECT_EQ(ChessEngine::c0_get_tag("[/a][a]one[/a][a]two[/a]", "a"), "one");
    EXPECT_EQ(ChessEngine::c0_get_tag("[a]open", "a"), "");
}
