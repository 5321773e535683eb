/*
 * Converts between the engine's board and FEN, and measures a few things on the board. After and
 * EngineMove both pass the position on through ToFen, so a new board keeps the clocks and rights
 * that a FEN holds, but not the moves that led to it.
 */
#include "levels/finder/Positions.h"

#include "chess/search/LegalMoves.h"
#include "chess/search/PieceTables.h"

#include <cassert>
#include <stdexcept>

using namespace Search;

namespace {

std::string PlacementField(const Board& board)
{
    std::string text;
    for (int square = 0; square < SQUARE_NO; ++square) {
        if (square > 0 && Column(square) == 0)
            text += '/';
        if (board.PieceAt(square) != EMPTY)
            text += PieceLetters[board.ColorAt(square) * PieceKinds + board.PieceAt(square)];
        else if (Column(square) > 0 && board.PieceAt(square - 1) == EMPTY)
            ++text.back();
        else
            text += '1';
    }
    return text;
}

std::string CastlingField(const Board& board)
{
    std::string text;
    for (const CastlingRule& rule : CastlingRules) {
        if (board.Castle() & rule.Right)
            text += rule.Letter;
    }
    return text.empty() ? "-" : text;
}

} // namespace

namespace Positions {

Board FromFen(std::string_view fen)
{
    Board board;
    if (!board.ParseFEN(fen))
        throw std::runtime_error("Not a position: " + std::string(fen));
    return board;
}

std::string ToFen(const Board& board)
{
    const bool whiteToMove = board.Side() == LIGHT;
    // Moves() is the number at ply 0, and it rises after each Black move. At ply 3 Black has made
    // two moves if White is to move, and one if not.
    const int blackMovesMade = (board.Ply() + (whiteToMove ? 1 : 0)) / 2;
    return PlacementField(board) + (whiteToMove ? " w " : " b ") + CastlingField(board) + ' ' +
           (board.Ep() == NoSquare ? "-" : SquareName(board.Ep())) + ' ' + std::to_string(board.Fifty()) + ' ' +
           std::to_string(board.Moves() + blackMovesMade);
}

Board After(Board board, MoveStructs move)
{
    // The move is made outside the assertion, which release builds leave out.
    [[maybe_unused]] const bool legal = board.Make(move);
    assert(legal);
    return FromFen(ToFen(board));
}

std::optional<MoveStructs> EngineMove(ChessEngine& engine, Board board, int depth)
{
    std::optional<std::string> text;
    engine.GetNextMove(ToFen(board), "", depth, text);
    // The engine answers with text, so the legal move that spells the same is looked up to get its
    // flags too.
    for (const MoveStructs move : LegalMoves(board)) {
        if (move.ToString() == text)
            return move;
    }
    return std::nullopt;
}

int KingSquare(const Board& board, int color)
{
    return First(board.Pieces(color, KING));
}

int PieceCount(const Board& board)
{
    return std::popcount(board.Occupied());
}

int MaterialLead(const Board& board)
{
    const auto pawnsWorth = [&](int color) {
        // The pieces are divided by the value of a pawn, rounded down for each side, and the pawns
        // count 1 each.
        return board.PieceMat(color) / pieceValue[PAWN] + std::popcount(board.Pieces(color, PAWN));
    };
    return pawnsWorth(board.Side()) - pawnsWorth(board.XSide());
}

} // namespace Positions
