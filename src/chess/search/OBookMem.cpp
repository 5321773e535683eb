/*
 * Finds a position by adding up hash steps until the sum meets the key, and counts the moves
 * passed on the way to know where its own begin.
 */
#include "chess/search/OBookMem.h"

#include "chess/books/BookData.h"

namespace Search {

OBookMem::OBookMem() : OBookMem(BookData::Index(), BookData::Moves()) {}

OBookMem::OBookMem(std::span<const std::int32_t> index, std::span<const std::int16_t> moves)
    : ob_idx(index), ob_moves(moves)
{}

std::int16_t OBookMem::OBookGet(std::int32_t hashKey)
{
    std::int32_t hash = 0;
    std::size_t firstMove = 0;
    // Steps 5 and 3 with counts 2 and 1 mean hashes 5 and 8; key 8 picks from the one move at
    // offset 2.
    for (std::size_t pair = 0; pair < ob_idx.size() && hash < hashKey; pair += 2) {
        hash += ob_idx[pair];
        const auto count = static_cast<std::size_t>(ob_idx[pair + 1]);
        if (hash == hashKey)
            return ob_random.Pick(ob_moves.subspan(firstMove, count));
        firstMove += count;
    }
    return 0;
}

} // namespace Search
