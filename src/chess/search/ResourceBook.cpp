/*
 * Looks a position up without inserting it, so a miss leaves the book unchanged.
 */
#include "chess/search/ResourceBook.h"

namespace Search {

std::optional<std::int16_t> ResourceBook::Get(std::int32_t hashKey)
{
    const auto found = book.find(hashKey);
    if (found == book.end())
        return std::nullopt;
    return random.Pick(found->second);
}

} // namespace Search
