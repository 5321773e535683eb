#include "chess/search/ResourceBook.h"

#include <climits>
#include <istream>

namespace Search {

namespace {

template <typename Integer>
Integer ReadLittleEndian(std::istream& stream)
{
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < sizeof(Integer); ++byte)
        value |= std::uint32_t{static_cast<std::uint8_t>(stream.get())} << byte * CHAR_BIT;
    return static_cast<Integer>(value);
}

} // namespace

void ResourceBook::Read(std::istream& stream)
{
    _book.reserve(RecordCount);
    for (int record = 0; record < RecordCount; ++record) {
        const auto hash = ReadLittleEndian<std::int32_t>(stream);
        const auto move = ReadLittleEndian<std::int16_t>(stream);
        if (!stream)
            return;
        _book[hash].push_back(move);
    }
}

std::optional<std::int16_t> ResourceBook::Get(std::int32_t hashKey)
{
    const auto found = _book.find(hashKey);
    if (found == _book.end())
        return std::nullopt;
    return _random.Pick(found->second);
}

} // namespace Search
