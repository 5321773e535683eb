#pragma once

#include "chess/search/BookRandom.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Search {

/// The opening book of the resource "book", read by the engine: the book moves of each position.
class ResourceBook
{
public:
    static constexpr int RecordCount = 2755;

    ResourceBook() { book.reserve(RecordCount); }

    /// Adds a move to the position's list.
    void Add(std::int32_t hashKey, std::int16_t move) { book[hashKey].push_back(move); }

    /// One of the position's book moves at random.
    std::optional<std::int16_t> Get(std::int32_t hashKey);

private:
    std::unordered_map<std::int32_t, std::vector<std::int16_t>> book;
    BookRandom random;
};

} // namespace Search
