/*
 * Checks how language texts are parsed and turned into binary localization files. TextFile::Parse
 * reads "key = text" lines, MakeLanguageFiles checks the languages against each other and returns
 * file contents by name, and the tests read those back with Nrbf::Read.
 */
#include "texts/LanguageFiles.h"

#include "platform/nrbf/Collections.h"
#include "platform/nrbf/Reader.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

namespace {

std::map<std::string, std::string> TextsOf(const Nrbf::Value& dictionary)
{
    std::map<std::string, std::string> texts;
    for (const auto& [key, text] : Nrbf::DictionaryEntries(dictionary))
        texts.emplace(key, text.AsText());
    return texts;
}

// Serves as the reference in these tests: other languages must have its keys and placeholders.
const TextFile English = TextFile::Parse("en-US", "colour = Color\nprice = {0} for {1}\n");

} // namespace

TEST(LanguageFiles, ReadsCommentsBlanksAndEscapes)
{
    // Covers a byte order mark, CRLF ends, and trimming that \s escapes. A "#" inside a text
    // starts no comment.
    const TextFile file = TextFile::Parse("en-US", "\xef\xbb\xbf# a = b\r\n\r\n  sum =  \\s1 = #2\\n\\\\ \r\n");

    ASSERT_EQ(file.Entries.size(), 1u);
    EXPECT_EQ(*file.Find("sum"), " 1 = #2\n\\");
}

TEST(LanguageFiles, FillsARegionalFileFromItsBase)
{
    // en-GB comes before its base, so the order of files must not matter. Italian swaps the
    // placeholders, which is allowed.
    const auto files = MakeLanguageFiles({TextFile::Parse("en-GB", "@base = en-US\ncolour = Colour"), English,
                                          TextFile::Parse("it", "price = {1}: {0}\ncolour = Colore")});

    const Nrbf::Graph british = Nrbf::Read(files.at("localization_en_GB.bin"));
    EXPECT_THAT(TextsOf(british.Root.OfClass("Server.Localization.OneLanguageLockitInfo")["m_dict"]),
                ElementsAre(Pair("colour", "Colour"), Pair("price", "{0} for {1}")));

    const Nrbf::Graph all = Nrbf::Read(files.at("localization.bin"));
    // The combined file is keyed by text first and by language second; the front entry is
    // "colour".
    EXPECT_THAT(TextsOf(Nrbf::DictionaryEntries(all.Root.OfClass("NewLockitInfo")["m_dict"]).front().second),
                ElementsAre(Pair("en-GB", "Colour"), Pair("en-US", "Color"), Pair("it", "Colore")));
}

TEST(LanguageFiles, NamesWhatIsWrongWithALanguage)
{
    // Blank lines count in line numbers, hence it.txt:3. A base excuses missing keys but not
    // unknown ones, and a language cannot be its own base.
    const std::pair<const char*, const char*> cases[] = {
        {"colour = a\n\ncolour = b", "it.txt:3: 'colour' is defined twice"},
        {"colour", "expected 'key = text'"},
        {"colour =", "has no text"},
        {"colour = a\\", "unknown escape"},
        {"colour = a", "'price' is missing"},
        {"colour = a\nprice = {0} {2}", "'price' has other placeholders"},
        {"@base = en-US\nsize = a", "'size' is not a key"},
        {"@base = fr-FR", "the base 'fr-FR'"},
        {"@base = it", "the base 'it'"},
    };
    for (const auto& each : cases) {
        const auto make = [&] { MakeLanguageFiles({English, TextFile::Parse("it", each.first)}); };
        EXPECT_THAT(make, ThrowsMessage<TextError>(HasSubstr(each.second)));
    }
}
