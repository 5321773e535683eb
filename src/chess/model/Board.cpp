/*
 * Answers questions about a position by combining the pieces' own movement rules with the squares
 * and status held here. Legal moves come from trying every pair of squares, making each candidate
 * on a copy and dropping those that leave the mover's king attacked. Make and TakeBack must be
 * paired, since the same board is reused from one candidate to the next.
 */
#include "chess/model/Board.h"

#include "chess/model/Move.h"
#include "chess/model/Pieces.h"
#include "chess/model/Utils.h"
#include "chess/rules/Fen.h"

#include <algorithm>

namespace ChessModel {

Board Board::GetStartingBoard()
{
    return *Utils::GetFENBoard(Rules::StartFen);
}

bool Board::IsInStartingPosition() const
{
    return *this == GetStartingBoard();
}

bool Board::IsPathClear(int from, int to) const
{
    // Each direction is clamped to one square, so a1 (56) to h8 (7) steps by -8 + 1 = -7 and e1 to
    // h1 steps by 1.
    const int step = Position(std::clamp(Rank(to) - Rank(from), -1, 1), std::clamp(File(to) - File(from), -1, 1));
    for (int position = from + step; position != to; position += step) {
        // Squares that share no line may never meet `to`; the bounds stop such a walk at the edge
        // of the board.
        if (position < 0 || position >= SquareNo || squares[position])
            return false;
    }
    return true;
}

bool Board::IsAttacked(int position, bool byWhite) const
{
    for (int from = 0; from < SquareNo; ++from) {
        const Piece* piece = squares[from];
        if (piece && piece->IsWhite() == byWhite && piece->Attacks(*this, from, position))
            return true;
    }
    return false;
}

bool Board::IsKingInCheck(bool white) const
{
    const auto king = std::ranges::find(squares, white ? Piece::Of<WhiteKing>() : Piece::Of<BlackKing>());
    // A board without this king counts as not in check.
    return king != squares.end() && IsAttacked(static_cast<int>(king - squares.begin()), !white);
}

bool Board::IsSideToMovePiece(int position) const
{
    return squares[position] && squares[position]->IsWhite() == Status.whiteTurn;
}

std::vector<std::shared_ptr<Move>> Board::GetLegalMoves() const
{
    std::vector<std::shared_ptr<Move>> moves;
    Board trial = *this;
    const auto addIfLegal = [&](const std::shared_ptr<Move>& move) {
        move->Make(trial);
        // The mover's colour comes from this board, because Make has already passed the turn on
        // the trial board.
        const bool isLegal = !trial.IsKingInCheck(Status.whiteTurn);
        move->TakeBack(trial);
        if (!isLegal)
            return;
        moves.push_back(move);
        // The generated move is the queen promotion, so the other three pieces are added here.
        // They need no check test of their own: the same squares are filled and emptied.
        if (move->PromotionType()) {
            for (const char letter : {'R', 'B', 'N'})
                moves.push_back(
                    std::make_shared<PromotionMove>(*move, Utils::GetPromotionType(Status.whiteTurn, letter)));
        }
    };

    for (int from = 0; from < SquareNo; ++from) {
        if (!IsSideToMovePiece(from))
            continue;
        for (int to = 0; to < SquareNo; ++to) {
            if (const auto move = squares[from]->GenerateMove(*this, from, to))
                addIfLegal(move);
        }
    }
    return moves;
}

std::uint64_t Board::Perft(int depth)
{
    if (depth <= 0)
        return 1;
    const auto moves = GetLegalMoves();
    // The last half-move is counted without being made, which saves a whole level of making and
    // taking back.
    if (depth == 1)
        return moves.size();

    std::uint64_t leaves = 0;
    for (const auto& move : moves) {
        move->Make(*this);
        leaves += Perft(depth - 1);
        move->TakeBack(*this);
    }
    return leaves;
}

std::uint64_t Board::GetHashCode() const
{
    return Utils::GetHash(*this);
}

} // namespace ChessModel
