#pragma once

#include "chess/search/BookRandom.h"

#include <iosfwd>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Search {

/// The opening book of the resource "book": records of a 32-bit hash and a 16-bit book move, both little-endian.
class ResourceBook
{
public:
    static constexpr int RecordCount = 2755;

    /// Reads `RecordCount` records, or as many whole ones as the stream has.
    void Read(std::istream& stream);

    /// One of the position's book moves at random.
    std::optional<std::int16_t> Get(std::int32_t hashKey);

private:
    std::unordered_map<std::int32_t, std::vector<std::int16_t>> _book;
    BookRandom _random;
};

} // namespace Search
