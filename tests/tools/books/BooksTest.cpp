/*
 * Checks the two opening books, as raw data and through the engine's answers. Each book has its
 * own encoding, and two helpers decode them into the same kind of map from position hash to moves.
 * That lets one test merge the books and play through the listed positions to prove their moves
 * legal and sound. The search that judges material there is itself tested on short lines.
 */
#include "books/BookFiles.h"
#include "books/BookWidener.h"
#include "books/MaterialSearch.h"
#include "chess/books/BookData.h"
#include "chess/rules/Fen.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using Search::MoveStructs;
using testing::UnorderedElementsAre;

using MovesByHash = std::map<std::int32_t, std::vector<std::string>>;

std::string TextOf(std::int16_t bookMove)
{
    return MoveStructs::FromBookMove(bookMove).ToString().value();
}

// The index is a row of pairs, each an increment to the running hash and a number of moves, while
// the moves lie in one flat list in the same order. Pairs (5, 2) and (3, 1) would give the first
// two moves to hash 5 and the third to hash 8.
MovesByHash BuiltInBook()
{
    MovesByHash book;
    std::int32_t hash = 0;
    auto move = BookData::Moves().begin();
    for (std::size_t pair = 0; pair < BookData::Index().size(); pair += 2) {
        hash += BookData::Index()[pair];
        for (int count = BookData::Index()[pair + 1]; count > 0; --count)
            book[hash].push_back(TextOf(*move++));
    }
    return book;
}

// Reads records of six bytes, low byte first: four for the hash and two for the move. A remainder
// shorter than a record is ignored.
MovesByHash ResourceBook()
{
    MovesByHash book;
    for (std::string_view bytes = BookData::Resource(); bytes.size() >= 6; bytes.remove_prefix(6)) {
        // Without the cast, a byte from 0x80 up could be negative as a char and would set all the
        // higher bits of the result.
        const auto byte = [bytes](int index) { return static_cast<unsigned char>(bytes[index]); };
        book[byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24].push_back(
            TextOf(static_cast<std::int16_t>(byte(4) | byte(5) << 8)));
    }
    return book;
}

/// What the engine answers to a FEN over many requests, for as long as it answers from a book.
std::set<std::string> BookAnswers(std::string_view fen)
{
    std::istringstream resource{std::string(BookData::Resource())};
    const auto engine = std::make_unique<Search::ChessEngine>(&resource);
    std::set<std::string> answers;
    std::optional<std::string> move;
    // Asking this often gives each of a position's book moves a chance to turn up. The first
    // answer from outside the book ends the loop, so a position in no book yields an empty set.
    for (int request = 0; request < 400 && engine->GetNextMove(fen, "", 1, move) && engine->LastReport().FromBook;
         ++request)
        answers.insert(move.value());
    return answers;
}

ChessEngine GameAfter(std::string line)
{
    ChessEngine game;
    game.c0_set_start_position(std::move(line));
    return game;
}

} // namespace

TEST(Books, HaveTheirFixedSizesAndForms)
{
    ASSERT_EQ(BookData::Index().size(), 3428u);
    EXPECT_EQ(BookData::Moves().size(), 2755u);
    EXPECT_EQ(BookData::Resource().size(), 16530u);

    // The sum has 64 bits so that the check below can notice a total beyond 32 bits, which
    // BuiltInBook relies on not happening.
    std::int64_t lastHash = 0;
    int moves = 0;
    for (std::size_t pair = 0; pair < BookData::Index().size(); pair += 2) {
        const int increment = BookData::Index()[pair];
        const int count = BookData::Index()[pair + 1];
        // Increments above zero keep the hashes rising, so no position is listed twice.
        ASSERT_TRUE(increment > 0 && count >= 1 && count <= 9) << pair;
        lastHash += increment;
        moves += count;
    }
    EXPECT_LE(lastHash, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(moves, 2755);
}

TEST(Books, VaryTheFirstMovesAndKeyOnTheEnPassantField)
{
    EXPECT_THAT(BookAnswers(Rules::StartFen),
                UnorderedElementsAre("g2g3", "c2c4", "d2d3", "d2d4", "e2e4", "f2f4", "g1f3"));
    EXPECT_THAT(BookAnswers(GameAfter("e2e4").GetCurrentFEN()),
                UnorderedElementsAre("d7d5", "g7g6", "e7e5", "g8f6", "c7c5", "e7e6", "d7d6", "c7c6"));
    // These are the pieces after e2e4 but with no en passant field, and that alone takes the
    // position out of the books.
    EXPECT_THAT(BookAnswers("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"), testing::IsEmpty());
}

TEST(Books, HoldOnlyLegalMovesThatLoseNoMaterial)
{
    MovesByHash unproved = BuiltInBook();
    MovesByHash resource = ResourceBook();
    // Merging moves over only the hashes that the target lacks, so what stays in resource is in
    // both books.
    unproved.merge(resource);
    EXPECT_THAT(resource, testing::IsEmpty()) << "the built-in book would hide these";

    for (const std::string& line : BookFiles::ReadLines(TAVRIN_SOURCE_DIR "/content/books/positions.txt")) {
        // Text after a colon is left out. A line without one is used whole.
        const ChessEngine game = GameAfter(line.substr(0, line.find(':')));
        const Search::Board board = SearchBoardOf(game);
        // Extracting removes the position, so a line that repeats one fails here, and whatever is
        // left at the end has no line in the file.
        const auto position = unproved.extract(board.GetHashCode());
        ASSERT_TRUE(position) << "in no book: " << line;
        EXPECT_LE(board.Moves(), Search::ChessEngine::Settings_Default_OpeningBookMaxMoveNo) << line;
        for (const std::string& move : position.mapped()) {
            EXPECT_TRUE(game.c0_D_can_be_moved(move.substr(0, 2), move.substr(2))) << move << " in " << line;
            EXPECT_TRUE(KeepsMaterial(board, MoveStructs::ParseRegularCAN(move))) << move << " in " << line;
        }
    }
    EXPECT_THAT(unproved, testing::IsEmpty());
}

TEST(MaterialSearch, SeesLossesWithinItsDepth)
{
    // After 1. e4 e5 2. Nf3 the pawn on e5 is attacked: Nc6 guards it, while a6 gives it up. A
    // move that cannot be played, such as e2e5, counts as not keeping material.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"e2e4d7d5", "e4d5", true},
        {"e2e4e7e5g1f3", "b8c6", true},
        {"e2e4e7e5g1f3", "a7a6", false},
        {"f2f3e7e5", "g2g4", false},
        // Nothing hangs yet, but e5 forks bishop and knight.
        {"e2e4e7e6d2d4g8f6b1c3", "f8d6", false},
        {"", "e2e5", false},
    };
    for (const auto& [line, move, keeps] : cases)
        EXPECT_EQ(KeepsMaterial(SearchBoardOf(GameAfter(line)), MoveStructs::ParseRegularCAN(move)), keeps)
            << line << ' ' << move;
}
