#include "chess/search/Evaluator.h"

#include "chess/search/PieceTables.h"

namespace Search {

namespace {

constexpr int ROOK_ON_SEVENTH_BONUS = 20;
constexpr int SeventhRankRow = 1;

/// Against this much or less the king leaves its shelter for the centre.
constexpr int EndgamePieceMat = 1200;
/// A side's pieces at the start; the king's safety counts in proportion to what the enemy has left of it.
constexpr int FullPieceMat = 3100;

constexpr int PawnCacheBits = 13;

std::size_t PawnCacheIndex(SquareSet lightPawns, SquareSet darkPawns)
{
    // Multiplying by a large odd number carries every pawn into the top bits.
    constexpr std::array<SquareSet, ColorCount> Mixers{0x9E37'79B9'7F4A'7C15, 0xC2B2'AE3D'27D4'EB4F};
    return (lightPawns * Mixers[LIGHT] + darkPawns * Mixers[DARK]) >> (SQUARE_NO - PawnCacheBits);
}

/// The safety of a white king in the middlegame, which counts for less as Black's pieces leave the board.
int EvalLightKing(int square, const PawnStructure& pawns, int darkPieceMat)
{
    return (kingPcSq[square] + pawns.KingShelter[LIGHT][Column(square)]) * darkPieceMat / FullPieceMat;
}

/// The same for a black king.
int EvalDarkKing(int square, const PawnStructure& pawns, int lightPieceMat)
{
    return (kingPcSq[Flip(square)] + pawns.KingShelter[DARK][Column(square)]) * lightPieceMat / FullPieceMat;
}

template <int Color>
int EvalRooksAndKing(const Board& board, const PawnStructure& pawns)
{
    int score = 0;
    for (const int square : SquaresOf(board.Pieces(Color, ROOK))) {
        score += pawns.RookFile[Color][Column(square)];
        score += Row(Relative(Color, square)) == SeventhRankRow ? ROOK_ON_SEVENTH_BONUS : 0;
    }

    const int enemyMat = board.PieceMat(Opponent(Color));
    for (const int square : SquaresOf(board.Pieces(Color, KING))) {
        if (enemyMat <= EndgamePieceMat)
            score += kingEndgamePcSq[Relative(Color, square)];
        else if constexpr (Color == LIGHT)
            score += EvalLightKing(square, pawns, enemyMat);
        else
            score += EvalDarkKing(square, pawns, enemyMat);
    }
    return score;
}

} // namespace

Evaluator::Evaluator() : _pawnCache(std::size_t{1} << PawnCacheBits) {}

inline const PawnStructure& Evaluator::PawnsOf(const Board& board)
{
    const SquareSet lightPawns = board.Pieces(LIGHT, PAWN);
    const SquareSet darkPawns = board.Pieces(DARK, PAWN);
    PawnStructure& entry = _pawnCache[PawnCacheIndex(lightPawns, darkPawns)];
    if (entry.Pawns[LIGHT] != lightPawns || entry.Pawns[DARK] != darkPawns)
        entry = PawnStructure(lightPawns, darkPawns);
    return entry;
}

int Evaluator::Evaluate(const Board& board)
{
    const PawnStructure& pawns = PawnsOf(board);
    const int lead =
        board.Placement() + pawns.Score + EvalRooksAndKing<LIGHT>(board, pawns) - EvalRooksAndKing<DARK>(board, pawns);
    return board.Side() == LIGHT ? lead : -lead;
}

} // namespace Search
