#pragma once

#include "chess/search/BookRandom.h"

namespace Search {

/// The opening book that is compiled into the program.
class OBookMem
{
public:
    OBookMem();
    /// A book of other tables, laid out like those of BookData.h. They must outlive it.
    OBookMem(std::span<const std::int32_t> index, std::span<const std::int16_t> moves);

    /// One of the position's book moves at random, or 0 when the book does not hold it.
    std::int16_t OBookGet(std::int32_t hashKey);

private:
    std::span<const std::int32_t> ob_idx;
    std::span<const std::int16_t> ob_moves;
    BookRandom ob_random;
};

} // namespace Search
