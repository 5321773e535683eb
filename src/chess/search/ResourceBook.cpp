#include "chess/search/ResourceBook.h"

namespace Search {

std::optional<std::int16_t> ResourceBook::Get(std::int32_t hashKey)
{
    const auto found = _book.find(hashKey);
    if (found == _book.end())
        return std::nullopt;
    return _random.Pick(found->second);
}

} // namespace Search
