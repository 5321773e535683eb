/*
 * Tests the rules object through its text interface: move lists, FEN, castling, en passant,
 * promotion, mate, taking back and replaying, and then the saved state and the FEN check. After
 * builds a position from a FEN and a run of moves, and the tests compare the resulting strings
 * exactly, including their order and trailing spaces. Several strings describe one game:
 * c0_position holds the pieces, c0_moveslist the moves played, and c0_moves2do the queue with the
 * rook's part of castling spelt out.
 */
#include "chess/rules/ChessEngine.h"

#include "chess/rules/Fen.h"
#include "chess/rules/Perft.h"

#include <gmock/gmock.h>

namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Kings and rooks alone with all rights, so that nothing stands in the way of castling on either
// side.
constexpr const char* BareCastling = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";

// An empty FEN gives the usual start position. The moves follow each other without separators,
// each with an optional suffix in brackets. A move that the rules refuse fails the test but is
// still played, so the failure message names the move.
ChessEngine After(const std::string& fen, std::string_view moves)
{
    ChessEngine game = ChessEngine::FromFEN(fen);
    for (const std::string_view text : Rules::SplitMoveList(moves)) {
        const auto move = Rules::ListedMove::Parse(text).value();
        EXPECT_TRUE(game.c0_D_can_be_moved(c0_convE777(move.From), c0_convE777(move.To))) << text;
        Rules::Play(game, move);
    }
    return game;
}

} // namespace

TEST(ChessEngine, ListsMovesInTheOrderOfThePositionText)
{
    ChessEngine game = After("", "");
    EXPECT_EQ(game.c0_get_next_moves(),
              "a2a3,a2a4,b2b3,b2b4,c2c3,c2c4,d2d3,d2d4,e2e3,e2e4,f2f3,f2f4,g2g3,g2g4,h2h3,h2h4,"
              "b1c3,b1a3,g1h3,g1f3,");
    EXPECT_EQ(game.c0_get_next_moves("g1"), "g1h3,g1f3,");
    // c0_foundmove keeps the last move of the list.
    EXPECT_EQ(game.c0_foundmove, "g1f3");
    // An enemy piece, an empty square, a square off the board and no name all give an empty list.
    for (const char* square : {"g8", "e4", "z9", ""})
        EXPECT_EQ(game.c0_get_next_moves(square), "") << square;
    EXPECT_EQ(After(BareCastling, "").c0_get_next_moves("e1"), "e1f2,e1e2,e1d2,e1f1,e1d1,e1c1,e1g1,");
}

TEST(ChessEngine, WritesFenInItsOwnManner)
{
    // The castling rights come in the order QKqk and the text ends with a space, so a comparison
    // with a FEN from elsewhere needs care.
    EXPECT_EQ(After("", "e2e4").GetCurrentFEN(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b QKqk e3 0 1 ");
    EXPECT_THAT(After("", "e2e4c7c5").GetCurrentFEN(), EndsWith(" w QKqk c6 0 2 "));
    // The counters 7 and 30 of the FEN are not carried on: after one quiet rook move the text says
    // 0 1.
    EXPECT_THAT(After("4k3/8/8/8/8/8/8/R3K3 w - - 7 30", "a1a2").GetCurrentFEN(), EndsWith(" b - - 0 1 "));
}

TEST(ChessEngine, ReadsWhatItCanOfAnUntidyFen)
{
    // Missing fields become White to move, no rights and 0 1, and short ranks are filled with
    // empty squares. Rights are kept even with no rook on the board. In the last case the bottom
    // rank takes the king and seven queens, and the rest are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"4k3/8/8/8/8/8/8/4K3", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 "},
        {"4k/8/8/098/8/8/8/4K  b  Kq", "4k3/8/8/8/8/8/8/4K3 b Kq - 0 1 "},
        {"4k3/8/8/3pP3/8/8/8/4K3 w K- d6 0 1", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1 "},
        {"7k7x//88888KQQQQQQQQQQQQ b", "7k/8/8/8/8/8/8/KQQQQQQQ b - - 0 1 "},
    };
    for (const auto& [fen, written] : cases)
        EXPECT_EQ(ChessEngine::FromFEN(fen).GetCurrentFEN(), written) << fen;
}

TEST(ChessEngine, RecordsAndQueuesSpecialMoves)
{
    const ChessEngine castled = After(BareCastling, "e1g1e8c8");
    EXPECT_EQ(castled.c0_moveslist, "e1g1[0]e8c8[0]");
    EXPECT_EQ(castled.c0_moves2do, "e1g1h1f1[0]e8c8a8d8[0]");
    // Each entry is a colour, a piece letter and a square. The castled black rook keeps the place
    // it had in the text on a8.
    EXPECT_EQ(castled.c0_position, "bRd8;bKc8;bRh8;wRa1;wKg1;wRf1;");
    EXPECT_TRUE(castled.c0_moving && castled.c0_w00 && castled.c0_b00);

    const ChessEngine passed = After("", "e2e4d7d5e4e5f7f5e5f6");
    // The captured pawn stood on f5, beside the square f6 that the capturing pawn moved to, so it
    // has to be removed separately.
    EXPECT_EQ(passed.c0_D_what_at("f5"), "");
    EXPECT_THAT(passed.c0_moves2do, EndsWith("f7f5e5f6"));

    const ChessEngine promoted = After("8/P6k/8/8/8/8/p6K/8 w - - 0 1", "a7a8a2a1[N]");
    // The move given without a choice is recorded with [Q], so the list alone is enough to replay
    // the game.
    EXPECT_EQ(promoted.c0_moveslist, "a7a8[Q]a2a1[N]");
    EXPECT_EQ(promoted.c0_D_what_at("a1"), "bN");
}

TEST(ChessEngine, RefusesCastlingThatTheRulesForbid)
{
    // The move lists have an even number of moves, so it is White's turn in each case and the
    // refusal cannot come from that. A king or rook that has gone away and come back has still
    // lost the right.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"in check", "4k3/4r3/8/8/8/8/8/4K2R w K - 0 1", ""},
        {"through check", "4k3/5r2/8/8/8/8/8/4K2R w K - 0 1", ""},
        {"into a pawn's attack", "4k3/8/8/8/8/8/7p/4K2R w K - 0 1", ""},
        {"the king has been away", BareCastling, "e1e2e8e7e2e1e7e8"},
        {"the rook has been away", BareCastling, "h1h2e8e7h2h1e7e8"},
        {"no rook", "4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", ""},
        {"a knight in the corner", "4k3/8/8/8/8/8/8/4K2N w KQkq - 0 1", ""},
        {"a rook that came later", "4k3/8/8/8/8/7R/8/4K3 w KQkq - 0 1", "h3h1e8e7"},
    };
    for (const auto& [reason, fen, moves] : cases)
        EXPECT_FALSE(After(fen, moves).c0_D_can_be_moved("e1", "g1")) << reason;
    // The rights are written as the FEN gave them. Whether a rook is really there is checked when
    // the move is tried.
    EXPECT_THAT(After("4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", "").GetCurrentFEN(), HasSubstr(" QKqk "));
}

TEST(ChessEngine, TellsEmptySquaresAndEnemiesByName)
{
    const ChessEngine game = After("", "e2e4");
    const std::tuple<const char*, bool, bool, bool> cases[] = {
        // square, empty, an enemy of White, an enemy of Black
        {"e4", false, false, true},  {"e2", true, false, false}, {"e7", false, true, false},
        {"z9", false, false, false}, {"e", false, false, false}, {"", false, false, false},
    };
    // A name that is no square is neither empty nor an enemy, so a false answer about emptiness
    // does not prove that a piece is there.
    for (const auto& [square, empty, whitesEnemy, blacksEnemy] : cases) {
        EXPECT_EQ(game.c0_D_is_empty(square), empty) << square;
        EXPECT_EQ(game.c0_D_is_enemy(square, "w"), whitesEnemy) << square;
        EXPECT_EQ(game.c0_D_is_enemy(square, "b"), blacksEnemy) << square;
    }
}

TEST(ChessEngine, TellsWhetherTheLineBetweenTwoNamedSquaresIsEmpty)
{
    const ChessEngine game = After("", "e2e4");
    // The end squares are not looked at: d1 to h5 is open although a queen stands on d1. Squares
    // that share no line, such as b1 and c3, give false, and a square with itself gives true.
    const std::tuple<const char*, const char*, bool> cases[] = {
        // from, to, empty between
        {"e1", "e3", true},  {"e1", "e5", false}, {"d1", "h5", true}, {"a1", "a8", false},
        {"b1", "c3", false}, {"c1", "h6", false}, {"d2", "d2", true}, {"e1", "z9", false},
    };
    for (const auto& [from, to, empty] : cases)
        EXPECT_EQ(game.c0_D_is_emptyline(from, to), empty) << from << to;
}

TEST(ChessEngine, TellsTheLastMoveOfItsList)
{
    EXPECT_EQ(After("", "").c0_D_last_move_was(), "");
    EXPECT_EQ(After("", "e2e4e7e5").c0_D_last_move_was(), "e7e5");
    // The castling suffix stays on the move.
    EXPECT_EQ(After(BareCastling, "e1c1").c0_D_last_move_was(), "e1c1[0]");
}

TEST(ChessEngine, APawnBecomesTheChosenPieceOrElseAQueen)
{
    // The choice, as the match or a replayed list gives it, and the piece that arrives.
    const std::pair<const char*, const char*> cases[] = {
        {"", "wQ"}, {"R", "wR"}, {"B", "wB"}, {"N", "wN"}, {"0", "wQ"},
    };
    for (const auto& [chosen, piece] : cases) {
        ChessEngine game = ChessEngine::FromFEN("8/P6k/8/8/8/8/8/7K w - - 0 1");
        // The choice has to be set before the move, which uses it when the pawn arrives. An
        // unknown choice such as 0 becomes a queen.
        game.c0_become_from_engine = chosen;
        game.c0_move_to("a7", "a8");
        EXPECT_EQ(game.c0_D_what_at("a8"), piece) << chosen;
        // The second character of the piece is its letter, so wR expects a7a8[R].
        EXPECT_EQ(game.c0_moveslist, "a7a8[" + std::string(1, piece[1]) + "]") << chosen;

        // Taking back and replaying the list gives the same piece again.
        const std::string played = game.c0_moveslist;
        // Taking back removes the move from c0_moveslist, so the replay needs the copy made above.
        game.c0_take_back();
        // A pawn is written with a small p, unlike the other pieces.
        EXPECT_EQ(game.c0_D_what_at("a7"), "wp") << chosen;
        game.c0_set_start_position(played);
        EXPECT_EQ(game.c0_D_what_at("a8"), piece) << chosen;
    }
}

TEST(ChessEngine, TakesEnPassantOnlyAnEnemyPawn)
{
    EXPECT_TRUE(After("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "").c0_D_can_be_moved("e5", "d6"));
    // The piece on d5 is White's own king, so the square d6 in the FEN alone does not allow the
    // capture.
    EXPECT_FALSE(After("4k3/8/8/3KP3/8/8/8/8 w - d6 0 1", "").c0_D_can_be_moved("e5", "d6"));
}

TEST(ChessEngine, TellsMateFromStalemate)
{
    const ChessEngine mated = After("", "f2f3e7e5g2g4d8h4");
    // In these names pate is stalemate. Each question is about one colour, and mate and stalemate
    // exclude each other.
    EXPECT_TRUE(mated.c0_D_is_mate_to_king("w"));
    EXPECT_FALSE(mated.c0_D_is_pate_to_king("w") || mated.c0_D_is_mate_to_king("b"));

    const ChessEngine stalemated = After("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "");
    EXPECT_TRUE(stalemated.c0_D_is_pate_to_king("b"));
    EXPECT_FALSE(stalemated.c0_D_is_mate_to_king("b") || stalemated.c0_D_is_check_to_king("b"));
}

TEST(ChessEngine, TakesBackToEachEarlierPosition)
{
    const std::string fen = "r3k3/6P1/8/8/3p4/8/4P3/4K2R b Kq - 0 1";
    // Castling, a double step, an en passant capture and a promotion, so each taking back has a
    // special move to undo.
    ChessEngine game = After(fen, "e8c8e2e4d4e3g7g8[R]");
    const std::string queue = game.c0_moves2do;
    // The fifth call finds no move left and must change nothing.
    for (const char* moves : {"e8c8e2e4d4e3", "e8c8e2e4", "e8c8", "", ""}) {
        game.c0_take_back();
        EXPECT_EQ(game.GetCurrentFEN(), After(fen, moves).GetCurrentFEN());
        EXPECT_EQ(game.c0_position, After(fen, moves).c0_position);
    }
    // Taking back replays the game but must leave the queue as it was.
    EXPECT_EQ(game.c0_moves2do, queue);
}

TEST(ChessEngine, PromotesToAQueenAfterAReplayThatEndsWithCastling)
{
    ChessEngine game;
    // The list ends with the suffix [0]. It must not linger as the choice of piece for the
    // promotion that follows.
    game.c0_set_start_position("a2a4g8f6a4a5g7g6a5a6f8g7a6b7e8g8[0]");
    game.c0_move_to("b7", "a8");
    EXPECT_EQ(game.c0_D_what_at("a8"), "wQ");
}

TEST(ChessEngine, EndsAReplayAtAMoveThatCannotBePlayed)
{
    // Each list goes wrong right after e2e4: no piece on e5, half a move, a move to its own
    // square, an open bracket, and Chess960 castling in an ordinary game. Later moves, such as
    // d7d5 in the first, are not played either.
    for (const char* moves : {"e2e4e5e4d7d5", "e2e4e7", "e2e4e7e7", "e2e4e7e5[", "e2e400**"}) {
        ChessEngine game;
        game.c0_set_start_position(moves);
        EXPECT_EQ(game.GetCurrentFEN(), After("", "e2e4").GetCurrentFEN()) << moves;
    }
}

TEST(Square, ConvertsBetweenNamesNumbersAndCharacterCodes)
{
    // The rank comes before the file in the numbers, so e2 is 2, 5 and is written 25.
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {2, 5, "e2", "25"}, {8, 1, "a8", "81"}, {1, 8, "h1", "18"}};
    for (const auto& [rank, file, name, number] : cases) {
        EXPECT_EQ(Rules::c0_convE2(rank, file), name);
        EXPECT_EQ(Rules::c0_conv52(rank, file), number);
        EXPECT_EQ(Rules::c0_convH888(name), (Rules::Square{rank, file}));
    }
    EXPECT_EQ(Rules::charCodeAt("e2", 0), 'e');
    // Reading past the end gives 0, and a byte above 127 gives its unsigned value, not a negative
    // one.
    EXPECT_EQ(Rules::charCodeAt("e2", 2), 0);
    EXPECT_EQ(Rules::charCodeAt("\xff", 0), 255);
    EXPECT_EQ(Rules::fromCharCode('Q'), "Q");
}

TEST(RulesState, WritesItsFieldsInTheSavedOrder)
{
    // The whole text is compared, so renaming, adding or moving a field changes the saved form and
    // breaks this test.
    EXPECT_EQ(RulesState().ToJson(),
              R"({"c0_position":"","c0_side":1,"c0_sidemoves":1,"c0_moving":false,"c0_waitmove":false,)"
              R"("c0_wKingmoved":false,"c0_bKingmoved":false,"c0_wLRockmoved":false,"c0_wRRockmoved":false,)"
              R"("c0_bLRockmoved":false,"c0_bRRockmoved":false,"c0_w00":false,"c0_b00":false,"c0_lastmovepawn":0,)"
              R"("c0_become":"","c0_become_from_engine":"","c0_moveslist":"","c0_moves2do":"","c0_foundmove":"",)"
              R"("c0_start_FEN":"","c0_fischer":false,"c0_fischer_cst":"","c0_PG_viewer":true,"c0_PG_1":"",)"
              R"("c0_PGN_header":[],"c0_errflag":false,"PGN_text":"","c0_NAGs":""})");
}

TEST(RulesState, ReadsBackItsJsonAndNothingElse)
{
    const RulesState state = After(BareCastling, "e1g1a8a2");
    // The state has castling and a rook move in it, so flags, lists and position are not just
    // defaults.
    EXPECT_EQ(RulesState::FromJson(state.ToJson()), state);
    // Refused here are text that is no JSON object, a value of the wrong type, a number too large
    // for the field, a square off the board and two pieces on one square.
    for (const char* text :
         {"", "[]", "{", R"({"c0_side":"1"})", R"({"c0_side":99999999999})", R"({"c0_PGN_header":[1]})",
          R"({"c0_position":"wKe9;"})", R"({"c0_position":"wKe1;bKe1;"})"})
        EXPECT_FALSE(RulesState::FromJson(text)) << text;
}

TEST(Fen, NamesWhatKeepsAPositionFromBeingPlayed)
{
    using enum Rules::FenFault;
    // The first case has the engine's own spelling, with QKqk and a trailing space, and passes
    // although no pawn stands on e4. The rook on e2 gives check in two cases: with Black to move
    // that is fine, with White to move Black could not have left the king there.
    const std::pair<const char*, std::optional<Rules::FenFault>> cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 b QKqk e3 0 1 ", std::nullopt},
        {"4k3/8/8/8/8/8/4R3/4K3 b - - 0 1", std::nullopt},
        {"", Malformed},
        {"4k3/8/8/8/8/8/8/4K3 w - -", Malformed},
        {"4k3/8/8/8/8/8/4K3 w - - 0 1", Malformed},
        {"4k4/8/8/8/8/8/8/4K2 w - - 0 1", Malformed},
        {"4k3/8/8/8/8/8/8/4K3 x - - 0 1", Malformed},
        {"4k3/8/8/8/8/8/8/4K3 w KK - 0 1", Malformed},
        {"4k3/8/8/8/8/8/8/4K3 w - e3 0 1", Malformed},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 99999999999", Malformed},
        {"8/8/8/8/8/8/8/4K3 w - - 0 1", KingCount},
        {"4k3/8/8/8/8/8/8/K3K3 w - - 0 1", KingCount},
        {"4k3/8/8/8/8/8/8/p3K3 w - - 0 1", PawnOnBackRank},
        {"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1", WaitingSideInCheck},
        {"8/8/8/8/8/8/4k3/4K3 w - - 0 1", WaitingSideInCheck},
    };
    for (const auto& [fen, fault] : cases)
        EXPECT_EQ(Rules::FindFenFault(fen), fault) << fen;
}
