/*
 * Drives the chess engine through its public requests and compares moves, scores and node counts
 * with known answers. Most search tests go through Best, which turns the outcome of one request
 * into a single word, and then read LastReport for the figures of that same request. The later
 * tests feed a board, a built-in book or a book resource directly. BookRecord builds the bytes of
 * such a resource in memory, so the book tests need no file.
 */
#include "chess/search/ChessEngine.h"
#include "chess/search/SearchAnswers.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>
#include <thread>

using namespace Search;

namespace {

constexpr auto Middlegame = "r1bqkb1r/pp1n1ppp/2pp1n2/4p1B1/3PP3/2PB4/PP3PPP/RN1QK1NR w KQkq - 0 20";
constexpr auto BackRankMate = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 20";

Board BoardOf(std::string_view fen)
{
    Board board;
    EXPECT_TRUE(board.ParseFEN(fen)) << fen;
    return board;
}

// Gives the move, "none" when the request succeeds without one, or "failed". A failed request must
// leave an empty string in move: an unset one makes value() throw, and any text would show up
// behind "failed".
std::string Best(Search::ChessEngine& engine, std::string_view fen, int depth, std::string_view repetition = "")
{
    std::optional<std::string> move;
    return engine.GetNextMove(fen, repetition, depth, move) ? move.value_or("none") : "failed" + move.value();
}

// Lays out one record of six bytes: the hash with its lowest byte first, then the target square,
// then the origin. The cast keeps the low eight bits of each number, so a hash of 0x01020304
// starts 04 03 02 01.
std::string BookRecord(std::int32_t hash, std::string_view move)
{
    const MoveStructs squares = MoveStructs::ParseRegularCAN(move);
    std::string bytes;
    for (const int byte : {hash, hash >> 8, hash >> 16, hash >> 24, int{squares.to}, int{squares.from}})
        bytes += static_cast<char>(byte);
    return bytes;
}

TEST(Search, GivesTheAnswersAndNodeCountsOfAPlainSearch)
{
    // One engine for all, so that anything carried over from a request shows.
    Search::ChessEngine engine;
    for (const char* table : {"answers.tsv", "odd-answers.tsv"}) {
        const std::vector<SearchAnswer> answers = ReadSearchAnswers(table);
        // A table that cannot be opened, or that stops at a malformed row, gives fewer rows and no
        // error. Without this count the loop below could pass having checked nothing.
        ASSERT_EQ(answers.size(), 40u);
        for (const SearchAnswer& answer : answers) {
#ifdef __SANITIZE_ADDRESS__
            // Large searches are left out when the address sanitizer slows the build down.
            if (answer.Nodes > 300'000)
                continue;
#endif
            SCOPED_TRACE(answer.Fen);
            EXPECT_EQ(Evaluator().Evaluate(BoardOf(answer.Fen)), answer.Evaluation);
            EXPECT_EQ(Best(engine, answer.Fen, answer.Depth), answer.Move);
            EXPECT_EQ(engine.LastReport().Score, answer.Score);
            EXPECT_EQ(engine.LastReport().Nodes, answer.Nodes);
        }
    }
}

TEST(Search, TellsNoMoveFromAMalformedRequest)
{
    Search::ChessEngine engine;
    // Black is checkmated here and stalemated in the next line. Both are proper requests that have
    // no move to give.
    EXPECT_EQ(Best(engine, "R5k1/5ppp/8/8/8/8/8/4K3 b - - 0 20", 3), "none");
    EXPECT_EQ(Best(engine, "7k/5Q2/8/8/8/8/8/4K3 b - - 0 20", 3), "none");
    // In turn: nothing at all, four fields, five fields, and a last rank that adds up to nine
    // squares.
    for (const char* fen : {"", "k7/8/8/8/8/8/8/7K w - -", "k7/8/8/8/8/8/8/7K w - - 0", "k7/8/8/8/8/8/8/8K w - - 0 9"})
        EXPECT_EQ(Best(engine, fen, 3), "failed") << fen;
    EXPECT_EQ(Best(engine, std::string(BackRankMate) + " ", 3), "a1a8");
}

TEST(Search, KeepsTheDepthBetweenOneAndTen)
{
    Search::ChessEngine engine;
    const auto nodes = [&](int depth) {
        // Locked pawns and lone kings leave few moves, which keeps even ten plies small.
        Best(engine, "k7/p7/P7/8/8/8/8/7K w - - 0 20", depth);
        return engine.LastReport().Nodes;
    };
    EXPECT_EQ(nodes(-1), nodes(1));
    // Shows that ten is a depth really searched, so that the next line proves a cut from 25 to 10
    // and not to something lower.
    EXPECT_LT(nodes(9), nodes(10));
    EXPECT_EQ(nodes(25), nodes(10));
}

TEST(Search, CountsTheRepetitionCandidateAsADraw)
{
    Search::ChessEngine engine;
    // The rook's move to a8 is mate and is otherwise chosen at this depth. Scored as a draw, it
    // loses to other moves.
    EXPECT_NE(Best(engine, BackRankMate, 3, "a1a8"), "a1a8");
}

TEST(Search, TheMoveStackSaysWhenItIsFull)
{
    // Fourteen queens give every ply a long list of moves, so the stack runs out of room before
    // the board runs out of plies.
    Board board = BoardOf("kn6/pp1q1q1q/8/q1q1q1q1/1Q1Q1Q1Q/8/Q1Q1Q1PP/6NK w - - 0 20");
    MoveStack moves;
    while (moves.GeneratePlyMoves(board)) {
        ASSERT_LT(board.Ply(), MAX_PLY - 2);
        ASSERT_TRUE(moves.VisitInOrder(board.Ply(), [&](MoveStructs move) {
            // Only knight moves to empty squares are played, so the queens stay on the board and
            // the lists stay long. Make comes last in the condition, so no other move is ever made
            // on the board.
            return board.PieceAt(move.from) == KNIGHT && board.PieceAt(move.to) == EMPTY && board.Make(move);
        }));
    }
}

TEST(Search, AStopFromBeforeTheRequestEndsItAndSparesTheNext)
{
    Search::ChessEngine engine;
    std::string log;
    engine.Log = [&](std::string_view text) {
        log = text;
        EXPECT_EQ(Best(engine, BackRankMate, 2), "failed") << "the engine is busy until the request returns";
    };
    std::stop_source stop;
    stop.request_stop();
    std::optional<std::string> move;
    EXPECT_TRUE(engine.GetNextMove(Middlegame, "", 10, move, stop.get_token()));
    // The stop was requested before the search began, so no node is counted, yet the request
    // itself succeeds.
    EXPECT_EQ(engine.LastReport().Nodes, 0u);
    EXPECT_EQ(log, " the search has ended abruptly or something went wrong");

    // An abort with no request running must not be remembered, or the next search would end at
    // once.
    engine.AbortMove();
    EXPECT_EQ(Best(engine, BackRankMate, 2), "a1a8");
}

TEST(Search, IsAbortedFromAnotherThread)
{
    Search::ChessEngine engine;
    bool endedEarly = false;
    engine.Log = [&](std::string_view) { endedEarly = true; };
    // Aborts over and over, since one that comes before the request has begun has no effect on it.
    // The thread is declared last, so it is stopped and joined before the engine and the flag go.
    const std::jthread aborter([&](const std::stop_token& done) {
        for (; !done.stop_requested(); std::this_thread::yield())
            engine.AbortMove();
    });
    EXPECT_NE(Best(engine, Middlegame, 10), "failed");
    EXPECT_TRUE(endedEarly);
}

TEST(SearchBoard, DropsRightsThatThePiecesDoNotBearOut)
{
    // White's king stands on d1, which voids both its rights. Black has a knight on h8 and keeps
    // only the queen's side, the 8.
    EXPECT_EQ(BoardOf("r3k2n/8/8/8/8/8/8/R2K3R w KQkq - 0 1").Castle(), 8);
    // Squares count from a8 as 0 along each rank, so e3 is 5 * 8 + 4 = 44.
    EXPECT_EQ(BoardOf("4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1").Ep(), 44);
    for (const std::string square : {"c3", "e6", "z9", "e"})
        EXPECT_EQ(BoardOf("4k3/8/8/8/3pP3/8/8/4K3 b - " + square + " 0 1").Ep(), NoSquare) << square;
}

TEST(SearchBooks, TheBuiltInLookupFindsEachMoveOfAPositionAndNoOther)
{
    // Pairs of a key's distance from the key before and its number of moves. The keys are thus 10,
    // 15 and 115, owning move 1, moves 2 and 3, and move 4.
    constexpr std::array<std::int32_t, 6> Index{10, 1, 5, 2, 100, 1};
    constexpr std::array<std::int16_t, 4> Moves{1, 2, 3, 4};
    OBookMem book(Index, Moves);
    std::set<int> picked;
    for (int request = 0; request < 100; ++request)
        picked.insert(book.OBookGet(15));
    EXPECT_THAT(picked, testing::ElementsAre(2, 3));
    EXPECT_EQ(book.OBookGet(115), 4);
    // 5 is a stored distance but no key, and 14 and 116 lie right beside keys. Zero means that
    // nothing was found.
    for (const int missing : {-10, 0, 5, 14, 116})
        EXPECT_EQ(book.OBookGet(missing), 0);
}

TEST(SearchBooks, TheResourceAnswersUpToMoveFiveWhereTheBuiltInBookDoesNot)
{
    const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const std::string ending = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 ";
    // Taken at move 1 but looked up at move 5, so the hash must not depend on the move number.
    const std::int32_t hash = BoardOf(ending + "1").GetHashCode();
    // The last record is one byte short and must not be offered as a move.
    std::istringstream resource(BookRecord(BoardOf(start).GetHashCode(), "a2a3") + BookRecord(hash, "a1a2") +
                                BookRecord(hash, "a1a3") + BookRecord(hash, "a1a4").substr(0, 5));
    Search::ChessEngine engine(&resource);

    std::set<std::string> answers;
    for (int request = 0; request < 100; ++request)
        answers.insert(Best(engine, ending + "5", 2));
    EXPECT_THAT(answers, testing::ElementsAre("a1a2", "a1a3"));
    EXPECT_NE(Best(engine, start, 2), "a2a3");
    EXPECT_EQ(Best(engine, ending + "6", 2), "a1a8");
    engine.UseBooks = false;
    EXPECT_EQ(Best(engine, ending + "5", 2), "a1a8");
}

} // namespace
