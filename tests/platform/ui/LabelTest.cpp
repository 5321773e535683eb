/*
 * Gives a label text with bold and colour codes and compares the markup that it makes of them.
 */
#include "platform/ui/Label.h"

#include "support/GameHarness.h"

#include <gtest/gtest.h>

TEST(Label, MarkupBecomesTagsAndNothingElseDoes)
{
    // Each [-] closes the innermost open tag, and one with nothing to close vanishes. A tag left
    // open is closed at the end, unknown brackets stay, and HTML's own characters are escaped so
    // that they show as text.
    const std::pair<const char*, const char*> cases[] = {
        {"[B][00FF00] 20 [-][-] points", R"(<b><font color="#00ff00"> 20 </font></b> points)"},
        {"[F3B2B2]left open", R"(<font color="#f3b2b2">left open</font>)"},
        {"stray[-] and [other]", "stray and [other]"},
        {"<img src=x> &\nmore", "&lt;img src=x&gt; &amp;<br>more"},
    };
    Label label;
    for (const auto& [text, styled] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.StyledText(), styled);
    }
}
