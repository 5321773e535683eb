/*
 * Checks how a run of moves is cut into entries with an optional bracketed suffix, and which
 * single entries are refused.
 */
#include "chess/rules/MoveList.h"

#include <gmock/gmock.h>

TEST(MoveList, SplitsPlainSuffixedAndTruncatedEntries)
{
    EXPECT_THAT(Rules::SplitMoveList("e2e4e8g8[0]a7a8[N]h2h1["),
                testing::ElementsAre("e2e4", "e8g8[0]", "a7a8[N]", "h2h1["));
}

TEST(MoveList, RefusesMalformedEntries)
{
    for (const char* text : {"", "e2e", "e2e9", "i2e4", "e7e8[Q", "e7e8(Q)"})
        EXPECT_FALSE(Rules::ListedMove::Parse(text)) << text;
}
