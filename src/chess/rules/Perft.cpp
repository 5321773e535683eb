/*
 * Lists legal moves, plays them and counts the lines they lead to. Perft gives each child its own
 * copy of the game, so no move has to be taken back.
 */
#include "chess/rules/Perft.h"

#include "chess/rules/LocalBoard.h"

namespace Rules {

std::vector<ListedMove> LegalMoves(ChessEngine& game)
{
    constexpr std::size_t MoveLength = 4;

    const std::string listing = game.c0_get_next_moves();
    const LocalBoard board(game);
    std::vector<ListedMove> moves;
    for (std::size_t at = 0; at < listing.size(); at += MoveLength + 1) {
        // Entries are four characters and a separator. The result of Parse is used unchecked, so
        // the listing must name sound squares.
        const ListedMove move = *ListedMove::Parse(std::string_view(listing).substr(at, MoveLength));
        const Piece piece = board.At(move.From);
        if (piece.Kind == Pawn && move.To.Rank == HomeRank(Opponent(piece.Colour))) {
            for (const char kind : {Queen, Rook, Bishop, Knight})
                moves.push_back({move.From, move.To, kind});
        } else {
            moves.push_back(move);
        }
    }
    return moves;
}

void Play(ChessEngine& game, const ListedMove& move)
{
    // Assigning zero characters clears a promotion letter left from an earlier move.
    game.c0_become_from_engine.assign(move.Suffix ? 1 : 0, move.Suffix);
    game.c0_move_to(c0_convE777(move.From), c0_convE777(move.To));
    game.c0_sidemoves = -game.c0_sidemoves;
}

std::uint64_t Perft(ChessEngine game, int depth)
{
    if (depth <= 0)
        return 1;
    const auto moves = LegalMoves(game);
    // The last moves are counted without being played: 20 from the standard start.
    if (depth == 1)
        return moves.size();

    std::uint64_t leaves = 0;
    for (const ListedMove& move : moves) {
        ChessEngine next = game;
        Play(next, move);
        leaves += Perft(std::move(next), depth - 1);
    }
    return leaves;
}

} // namespace Rules
