/*
 * The header's extern declarations give these const tables external linkage.
 */
#include "chess/search/OBookTables.h"

namespace Search {

const std::array<std::int32_t, 3428> ob_idx{};
const std::array<std::int16_t, 2755> ob_moves{};

} // namespace Search
