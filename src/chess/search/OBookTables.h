#pragma once

#include <array>
#include <cstdint>

/// The content of the built-in opening book. It holds only for the keys of `Board::GetHashCode`.
namespace Search {

/// A pair for each position, by rising hash: the step from the hash before it, and its number of moves.
extern const std::array<std::int32_t, 3428> ob_idx;

/// The book moves of all positions, in the same order.
extern const std::array<std::int16_t, 2755> ob_moves;

} // namespace Search
