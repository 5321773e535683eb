/*
 * Builds the table of squares between two others by walking from each square in all eight
 * directions.
 */
#include "chess/search/Squares.h"

namespace Search {

constexpr std::array<SquareTable, SQUARE_NO> Between = [] {
    std::array<SquareTable, SQUARE_NO> table{};
    for (int from = 0; from < SQUARE_NO; ++from) {
        for (const int step : RoyalSteps) {
            SquareSet passed = 0;
            for (int to = Neighbour(from, step); to != NoSquare; to = Neighbour(to, step)) {
                // Stored before `to` is added, so both ends stay out: a8 to d8 holds b8 and c8.
                table[from][to] = passed;
                passed |= Only(to);
            }
        }
    }
    return table;
}();

} // namespace Search
