#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// The contents of the two opening books, compiled in from content/books. They are keyed by the search engine's
/// position hash: after a change to its keys, run tavrin-books again.
namespace BookData {

/// The built-in book's positions: pairs of a hash increment and a move count.
std::span<const std::int32_t> Index();

/// The built-in book's moves, grouped by position in the order of the index.
std::span<const std::int16_t> Moves();

/// The bytes of the resource "book".
std::string_view Resource();

} // namespace BookData
