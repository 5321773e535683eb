/*
 * Checks three separate chess boards against each other: the rules object, the search board and
 * the model. Perft compares their leaf counts with known numbers. The random games play the same
 * move on the rules object and the model, rebuild the search board from the model's FEN at each
 * ply, and compare legal moves, check and the end of the game. Each finished game is also written
 * as PGN and read back.
 */
#include "chess/model/Move.h"
#include "chess/model/Utils.h"
#include "chess/rules/Perft.h"
#include "chess/search/LegalMoves.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>

namespace {

struct PerftCase
{
    const char* Fen;
    int Depth;
    std::uint64_t Leaves;
};

// These positions are also the starting points of the random games.
constexpr PerftCase PerftCases[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197'281},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97'862},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674'624},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422'333},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62'379},
    {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89'890},
};

constexpr int LongestRandomGame = 150;

/// The rules object's legal moves by their coordinate notation.
std::map<std::string, Rules::ListedMove> RulesMoves(ChessEngine& game)
{
    std::map<std::string, Rules::ListedMove> moves;
    for (const Rules::ListedMove& move : Rules::LegalMoves(game)) {
        std::string text = c0_convE777(move.From) + c0_convE777(move.To);
        // A black piece has a lower-case FEN letter, so a promotion reads a7a8q, as the other two
        // boards write it.
        if (move.Suffix)
            text += Rules::Piece{Rules::Black, move.Suffix}.FenLetter();
        moves[text] = move;
    }
    return moves;
}

void ExpectSameMoves(ChessEngine& game, const ChessModel::Board& model)
{
    std::set<std::string> byRules, bySearch, byModel;
    for (const auto& [text, move] : RulesMoves(game))
        byRules.insert(text);
    Search::Board search;
    // An ASSERT leaves only this function, so the caller has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(search.ParseFEN(ChessModel::Utils::GetFEN(model)));
    for (const Search::MoveStructs move : Search::LegalMoves(search))
        bySearch.insert(move.ToString().value());
    for (const auto& move : model.GetLegalMoves())
        byModel.insert(ChessModel::Utils::GetCAN(*move));

    ASSERT_EQ(byRules, bySearch) << game.GetCurrentFEN();
    ASSERT_EQ(byRules, byModel) << game.GetCurrentFEN();
    const char* side = game.c0_sidemoves > 0 ? "w" : "b";
    ASSERT_EQ(game.c0_D_is_check_to_king(side), search.InCheck(search.Side()));
    // Having no legal move must mean mate or stalemate, and nothing else may.
    ASSERT_EQ(game.c0_D_is_mate_to_king(side) || game.c0_D_is_pate_to_king(side), bySearch.empty());
}

void ExpectPgnRoundTrip(ChessEngine& game)
{
    ChessEngine reader;
    // The reader is a fresh game, so the start position has to reach it through the PGN itself.
    EXPECT_EQ(reader.c0_get_moves_from_PGN(game.c0_put_to_PGN("")), game.c0_moveslist);
}

} // namespace

TEST(Perft, AllThreeBoardsGiveThePublishedCounts)
{
    for (const auto& [fen, depth, leaves] : PerftCases) {
        SCOPED_TRACE(fen);
        EXPECT_EQ(Rules::Perft(ChessEngine::FromFEN(fen), depth), leaves);
        EXPECT_EQ(ChessModel::Utils::GetFENBoard(fen).value().Perft(depth), leaves);
        Search::Board search;
        ASSERT_TRUE(search.ParseFEN(fen));
        EXPECT_EQ(Search::Perft(search, depth), leaves);
    }
}

// TAVRIN_RANDOM_GAMES sets the number of games, for a longer run.
TEST(RandomGames, AllThreeBoardsAgreeAndThePgnReadsBack)
{
    const char* wanted = std::getenv("TAVRIN_RANDOM_GAMES");
    // The fixed seed gives the same games on each run, so a failure can be repeated.
    std::mt19937 random(1);
    // 18 rounds start three games from each of the six positions.
    for (int round = 0; round < (wanted ? std::atoi(wanted) : 18); ++round) {
        const char* fen = PerftCases[round % std::size(PerftCases)].Fen;
        ChessEngine game = ChessEngine::FromFEN(fen);
        ChessModel::Board model = ChessModel::Utils::GetFENBoard(fen).value();
        for (int ply = 0; ply < LongestRandomGame; ++ply) {
            ASSERT_NO_FATAL_FAILURE(ExpectSameMoves(game, model));
            const auto moves = RulesMoves(game);
            if (moves.empty())
                break;
            // The map is sorted by the move's text, so a given random number picks the same move
            // whatever order the rules object lists them in.
            const auto& [text, move] = *std::next(moves.begin(), random() % moves.size());
            Rules::Play(game, move);
            ChessModel::Utils::GetCANMove(model, text)->Make(model);
        }
        ExpectPgnRoundTrip(game);
    }
}
