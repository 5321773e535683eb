#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// A chess game as objects: pieces that know their moves, moves that make and undo themselves, a game with a history.
namespace ChessModel {

class Move;
class Piece;

/// Everything about a position besides where the pieces stand.
struct BoardStatus
{
    bool whiteTurn = true;
    bool whiteCouldCastleShort = false;
    bool whiteCouldCastleLong = false;
    bool blackCouldCastleShort = false;
    bool blackCouldCastleLong = false;
    std::optional<int> enPassantTarget;
    /// Half-moves since the last capture or pawn move.
    int ply = 0;
    int moves = 1;

    bool WhiteTurn() const { return whiteTurn; }
    bool BlackTurn() const { return !whiteTurn; }

    bool operator==(const BoardStatus&) const = default;
};

/// Squares are numbered from 0 (a8) to 63 (h1). An empty square holds null.
class Board
{
public:
    static constexpr int SideSquareNo = 8;
    static constexpr int SquareNo = 64;

    // clang-format off
    enum Square
    {
        A8, B8, C8, D8, E8, F8, G8, H8,
        A7, B7, C7, D7, E7, F7, G7, H7,
        A6, B6, C6, D6, E6, F6, G6, H6,
        A5, B5, C5, D5, E5, F5, G5, H5,
        A4, B4, C4, D4, E4, F4, G4, H4,
        A3, B3, C3, D3, E3, F3, G3, H3,
        A2, B2, C2, D2, E2, F2, G2, H2,
        A1, B1, C1, D1, E1, F1, G1, H1
    };
    // clang-format on

    BoardStatus Status;

    /// 0 is the eighth rank.
    static constexpr int Rank(int position) { return position / SideSquareNo; }
    static constexpr int File(int position) { return position % SideSquareNo; }
    static constexpr int Position(int rank, int file) { return rank * SideSquareNo + file; }
    static constexpr bool IsWhiteSquare(int position) { return (Rank(position) + File(position)) % 2 == 0; }

    static Board GetStartingBoard();
    bool IsInStartingPosition() const;

    const Piece*& operator[](int position) { return squares[position]; }
    const Piece* operator[](int position) const { return squares[position]; }

    /// Whether every square strictly between two squares of one line is empty.
    bool IsPathClear(int from, int to) const;

    bool IsAttackedByWhite(int position) const { return IsAttacked(position, true); }
    bool IsAttackedByBlack(int position) const { return IsAttacked(position, false); }
    bool IsAttacked(int position, bool byWhite) const;

    bool WhiteKingInCheck() const { return IsKingInCheck(true); }
    bool BlackKingInCheck() const { return IsKingInCheck(false); }
    bool IsKingInCheck(bool white) const;

    bool IsSideToMovePiece(int position) const;

    /// The legal moves of the side to move, with a promotion once for each of the four pieces.
    std::vector<std::shared_ptr<Move>> GetLegalMoves() const;

    /// The number of lines of play of exactly this many half-moves.
    std::uint64_t Perft(int depth);

    /// Equal for boards that count as the same position when it repeats.
    std::uint64_t GetHashCode() const;

    bool operator==(const Board&) const = default;

private:
    std::array<const Piece*, SquareNo> squares{};
};

} // namespace ChessModel
