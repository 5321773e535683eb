/*
 * Feeds mutated positions, move lists, game records and saved states to the chess code and checks
 * rules that must hold for any input. Each reader turns its text into a game and passes it to
 * Exercise, which asks the usual questions and plays a move. Positions are also counted on three
 * separate boards, whose numbers of leaves must agree.
 */
#include "chess/model/Utils.h"
#include "chess/rules/Fen.h"
#include "chess/rules/Perft.h"
#include "chess/search/ChessEngine.h"
#include "chess/search/LegalMoves.h"
#include "fuzz/Fuzzer.h"

namespace {

// The kings do not stand on the e file, so the castling field names the files of the rooks: G and
// B for White, h and b for Black.
const std::string Chess960Fen = "1rk4r/1p6/8/8/8/8/8/1R3KR1 w GBhb - 0 1";

// The empty log function keeps messages about broken input out of the fuzzer's output.
ChessEngine QuietGame()
{
    ChessEngine game;
    game.SetLog([](const std::string&) {});
    return game;
}

/// Asks what a match would ask, and plays one move.
void Exercise(ChessEngine game)
{
    Fuzz::Check(RulesState::FromJson(game.ToJson()).has_value(), "the position text stays sound");
    game.GetCurrentFEN();
    for (const char* colour : {"w", "b"})
        Fuzz::Check(!(game.c0_D_is_mate_to_king(colour) && game.c0_D_is_pate_to_king(colour)), "mate is no stalemate");
    // The game is a copy, so playing and taking back a move leaves the caller's position as it
    // was. Taking back is also tried when there was no move to play.
    if (const auto moves = Rules::LegalMoves(game); !moves.empty())
        Rules::Play(game, moves.back());
    game.c0_take_back();
}

void ReadFen(const std::string& fen)
{
    const ChessEngine game = ChessEngine::FromFEN(fen);
    Exercise(game);

    Search::Board search;
    if (search.ParseFEN(fen)) {
        // Built once and kept for all inputs, so the evaluator also meets one position after
        // another.
        static Search::Evaluator evaluator;
        evaluator.Evaluate(search);
        search.GetHashCode();
    }
    // This also runs when the text was refused, on whatever the parser left in the board. The
    // count is compared only for playable positions.
    const auto searchLeaves = Search::Perft(search, 2);
    auto model = ChessModel::Utils::GetFENBoard(fen);
    const auto modelLeaves = model ? model->Perft(2) : 0;

    // The search engine does not read past spare blanks.
    if (Rules::IsPlayableFen(fen) && search.Occupied() && fen.find("  ") == std::string::npos)
        Fuzz::Check(Rules::Perft(game, 2) == searchLeaves && modelLeaves == searchLeaves, "the three boards agree");
}

void ReadMoveList(const std::string& moves)
{
    ChessEngine game = QuietGame();
    for (const bool isChess960 : {false, true}) {
        game.c0_fischer = isChess960;
        // The variant and the start position are set before the moves are read, as the moves are
        // meaningless without them. Both rounds use the same game, so the second starts from what
        // the first left behind.
        game.c0_start_FEN = isChess960 ? Chess960Fen : "";
        game.c0_put_to_PGN(moves);
        game.c0_set_start_position(moves);
        Exercise(game);
    }
}

void ReadPgn(const std::string& pgn)
{
    ChessEngine game = QuietGame();
    // The record is first reduced to a plain move list, which then takes the same path as in
    // ReadMoveList.
    const std::string moves = game.c0_get_moves_from_PGN(pgn);
    game.c0_put_to_PGN(moves);
    game.c0_set_start_position(moves);
    Exercise(game);
}

void ReadState(const std::string& json)
{
    if (const auto state = RulesState::FromJson(json))
        Exercise(ChessEngine(*state));
}

} // namespace

int main(int argc, char** argv)
{
    // The saved state target below takes its seed from the entry at index 3, so the order matters.
    // The seeds cover castling, en passant, pawns about to promote, a trailing blank and counters
    // at the top of a 32-bit int.
    const std::vector<std::string> fens{
        std::string(Rules::StartFen),
        Chess960Fen,
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "4k3/8/8/2PpP3/8/8/8/R3K2R w KQkq d6 0 1 ",
        "4k3/8/3n4/2PpP3/8/8/8/4K3 w - d6 2147483647 2147483647",
        "Pp2k1pP/8/8/8/8/8/8/pP2K1Pp b KQkq a3 0 1",
    };
    // A half-move is two squares, with a promotion or castling in brackets: "g7h8[N]" takes on h8
    // and becomes a knight, "e1g1[0]" castles. The second list writes castling as "00**" and
    // "000*".
    const std::vector<std::string> moveLists{
        "e2e4d7d5e4e5f7f5e5f6b8c6f6g7c8e6g7h8[N]d8d7g1f3e8c8[0]f1e2a7a6e1g1[0]",
        "00**000*b1b7c8b7",
    };
    const std::vector<std::string> games{
        "[Event \"http://a.b\"]\n[Result \"1-0\"]\n1. e4 $1 d5 {a (b} 2. e5 (2. exd5 (2. d3)) 2... f5 3. ef Nc6 "
        "4. fxg7 Be6 5. gxh8=N Qd7 6. Ng1-f3 O-O-O 1-0",
        "[SetUp \"1\"][FEN \"" + Chess960Fen + "\"] 1. O-O 0-0-0 2. Rxb7 Z0 Kxb7 *",
    };
    const std::vector<std::string> tokens{" ",    "/",    "-",   "[",   "]",     "{",           "}",
                                          "(",    ")",    "$",   "...", "K",     "k",           "8",
                                          "e1g1", "00**", "[Q]", "O-O", "[FEN ", "99999999999", "-2147483648"};

    return Fuzz::Run(argc, argv,
                     {{"FEN", fens, tokens, ReadFen, 1000},
                      {"move list", moveLists, tokens, ReadMoveList, 1000},
                      {"PGN", games, tokens, ReadPgn, 1000},
                      {"saved state", {ChessEngine::FromFEN(fens[3]).ToJson()}, tokens, ReadState, 1000}});
}
