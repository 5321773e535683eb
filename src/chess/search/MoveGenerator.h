#pragma once

#include "chess/search/Board.h"

#include <utility>

namespace Search {

enum class MoveKinds
{
    All,
    CapturesAndPromotions
};

/// No position, however it was put together, has more moves: a square is reached along eight lines and by eight
/// knights at most, which leaves the squares of the moving pieces to cover the promotions.
inline constexpr int MostMovesOfAPosition = SQUARE_NO * 16;

/// Calls `add(MoveStructs)` for each move of the side to move. Whether the move leaves the king in check, and whether
/// castling is possible just now, is for `Board::Make` to find out.
///
/// The order is part of the engine's behaviour: pieces from a8 to h1, each by its steps and then outward; castling;
/// en passant. Use it through `GenerateMoves`.
template <MoveKinds Kinds, typename Add>
class MoveGenerator
{
public:
    MoveGenerator(const Board& board, Add& add)
        : _board(board), _add(add), _side(board.Side()), _enemies(board.Pieces(board.XSide())),
          _occupied(board.Occupied())
    {}

    void Run()
    {
        for (const int from : SquaresOf(Movers()))
            AddMovesOf(from);
        if constexpr (WithQuietMoves)
            AddCastling();
        AddEnPassant();
    }

private:
    static constexpr bool WithQuietMoves = Kinds == MoveKinds::All;
    static constexpr int PawnStartRow = 6;

    template <int Step>
    static constexpr SquareTable Ray = ReachTable(std::array{Step}, true);

    /// The side's pieces, less the pawns that are sure to add nothing.
    SquareSet Movers() const
    {
        if constexpr (WithQuietMoves)
            return _board.Pieces(_side);
        const SquareSet besideEnemies = (_enemies & ~ColumnSet(0)) >> 1 | (_enemies & ~ColumnSet(BoardWidth - 1)) << 1;
        const SquareSet usefulForPawns = _side == LIGHT ? (besideEnemies | RowSet(Row(A8))) << BoardWidth
                                                        : (besideEnemies | RowSet(Row(A1))) >> BoardWidth;
        return _board.Pieces(_side) & ~(_board.Pieces(_side, PAWN) & ~usefulForPawns);
    }

    void AddMovesOf(int from)
    {
        switch (_board.PieceAt(from)) {
        case PAWN:
            return AddPawnMoves(from);
        case KNIGHT:
            return AddLeaps(from, KnightReach[from]);
        case BISHOP:
            return AddSlides<BishopSteps>(from);
        case ROOK:
            return AddSlides<RookSteps>(from);
        case QUEEN:
            return AddSlides<RoyalSteps>(from);
        default:
            return AddLeaps(from, KingReach[from]);
        }
    }

    void AddPawnMoves(int from)
    {
        const int row = Row(Relative(_side, from));
        // A position from the editor may have a pawn on its last rank, with nowhere to go.
        if (row == 0)
            return;
        for (const int to : SquaresOf(PawnReach[_side][from] & _enemies))
            AddPlyMove(from, to, MoveStructs::Capture | MoveStructs::PawnMove);

        const int ahead = from + Forward(_side);
        if (!(WithQuietMoves || row == 1) || !IsFree(ahead))
            return;
        AddPlyMove(from, ahead, MoveStructs::PawnMove);
        if (row >= PawnStartRow && IsFree(ahead + Forward(_side)))
            AddPlyMove(from, ahead + Forward(_side), MoveStructs::DoubleStep | MoveStructs::PawnMove);
    }

    void AddLeaps(int from, SquareSet reach)
    {
        for (const int to : SquaresOf(reach & (WithQuietMoves ? ~_occupied | _enemies : _enemies)))
            AddPlyMove(from, to, _enemies & Only(to) ? MoveStructs::Capture : 0);
    }

    /// Unrolled, so that each direction's table and sense are known to the compiler.
    template <const auto& Steps>
    void AddSlides(int from)
    {
        [&]<std::size_t... Index>(std::index_sequence<Index...>)
        {
            (AddSlide<Steps[Index]>(from), ...);
        }
        (std::make_index_sequence<Steps.size()>());
    }

    template <int Step>
    void AddSlide(int from)
    {
        const auto nearest = [](SquareSet set) { return Step < 0 ? Last(set) : First(set); };
        // The far corner stands in for a missing blocker: it is on the ray only where the ray ends there.
        const SquareSet ray = Ray<Step>[from];
        const int blocker = nearest((ray & _occupied) | Only(Step < 0 ? A8 : H1));
        if constexpr (WithQuietMoves) {
            for (SquareSet free = ray & ~Ray<Step>[blocker] & ~_occupied; free != 0;) {
                const int to = nearest(free);
                AddPlyMove(from, to, 0);
                free ^= Only(to);
            }
        }
        if (ray & _enemies & Only(blocker))
            AddPlyMove(from, blocker, MoveStructs::Capture);
    }

    void AddCastling()
    {
        for (const CastlingRule& rule : CastlingRules) {
            if ((_board.Castle() & rule.Right) && rule.Color == _side)
                AddPlyMove(rule.KingFrom, rule.KingTo, MoveStructs::Castling);
        }
    }

    void AddEnPassant()
    {
        const int target = _board.Ep();
        if (target == NoSquare)
            return;
        for (const int from : SquaresOf(PawnReach[Opponent(_side)][target] & _board.Pieces(_side, PAWN)))
            AddPlyMove(from, target, MoveStructs::Capture | MoveStructs::EnPassant | MoveStructs::PawnMove);
    }

    bool IsFree(int square) const { return (_occupied & Only(square)) == 0; }

    /// Hands one move to the caller, or a pawn's move to its last rank as its four promotions.
    void AddPlyMove(int from, int to, int bits)
    {
        if ((bits & MoveStructs::PawnMove) && Row(Relative(_side, to)) == Row(A8))
            return AddPlyPromotionMove(from, to, bits);
        _add(Encode(from, to, bits));
    }

    /// The knight first and the queen last: the ordering scores rise with the piece.
    void AddPlyPromotionMove(int from, int to, int bits)
    {
        for (int piece = KNIGHT; piece <= QUEEN; ++piece)
            _add(Encode(from, to, bits | MoveStructs::Promotion, piece));
    }

    static constexpr MoveStructs Encode(int from, int to, int bits, int promote = 0)
    {
        return {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), static_cast<std::uint8_t>(promote),
                static_cast<std::uint8_t>(bits)};
    }

    const Board& _board;
    Add& _add;
    const int _side;
    const SquareSet _enemies;
    const SquareSet _occupied;
};

template <MoveKinds Kinds, typename Add>
void GenerateMoves(const Board& board, Add add)
{
    MoveGenerator<Kinds, Add>(board, add).Run();
}

} // namespace Search
