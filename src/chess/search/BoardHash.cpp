/*
 * Turns a position into its opening-book key by XORing compile-time pseudo-random values for White
 * to move, for each piece on its square, for each castling right left and for the en-passant
 * column, then folding the result to 32 bits.
 */
#include "chess/search/Board.h"

namespace Search {

namespace {

constexpr int WhiteToMoveKey = PIECE_TYPE_NO * SQUARE_NO;
constexpr int FirstCastlingKey = WhiteToMoveKey + 1;
constexpr int FirstRank6Key = FirstCastlingKey + CastlingRules.size();
constexpr int FirstRank3Key = FirstRank6Key + BoardWidth;
constexpr int KeyCount = FirstRank3Key + BoardWidth;

constexpr int Rank6Row = 2;
constexpr int Rank3Row = 5;
constexpr int HalfKeyBits = 32;

/// Sign-extended 32-bit values from a xorshift generator. Both opening books are keyed by them: after any change
/// here the books must be made again.
constexpr auto zobristKeys = [] {
    std::array<std::int64_t, KeyCount> keys{};
    std::uint64_t state = 0x7461'7672'696E'2131;
    for (std::int64_t& key : keys) {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        key = static_cast<std::int32_t>(state * 0x2545'F491'4F6C'DD1D >> HalfKeyBits);
    }
    return keys;
}();

} // namespace

std::int32_t Board::GetHashCode() const
{
    std::int64_t hash = side == LIGHT ? zobristKeys[WhiteToMoveKey] : 0;
    for (const int square : SquaresOf(Occupied()))
        hash ^= zobristKeys[(color[square] * PieceKinds + piece[square]) * SQUARE_NO + square];
    for (std::size_t index = 0; index < CastlingRules.size(); ++index) {
        if (castle & CastlingRules[index].Right)
            hash ^= zobristKeys[FirstCastlingKey + index];
    }
    if (Row(ep) == Rank6Row)
        hash ^= zobristKeys[FirstRank6Key + Column(ep)];
    else if (Row(ep) == Rank3Row)
        hash ^= zobristKeys[FirstRank3Key + Column(ep)];
    // Each key's upper half repeats its sign, so the upper half of the XOR is all zeros or all
    // ones. Folding it in leaves a non-negative hash alone and complements a negative one: -5
    // becomes -1 ^ -5 = 4.
    return static_cast<std::int32_t>(hash >> HalfKeyBits ^ hash);
}

} // namespace Search
