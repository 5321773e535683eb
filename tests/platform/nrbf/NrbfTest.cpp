/*
 * Checks the reader, the writer and the collection helpers against sample files and hand-made
 * streams. Samples must survive reading and writing byte for byte, and graphs built in code must
 * give the same bytes as the samples. Small helpers put records together into streams that are
 * malformed or far too demanding, and each of these must end in an Error with a fitting complaint.
 */
#include "platform/nrbf/Collections.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Samples.h"
#include "platform/nrbf/Writer.h"

#include <gmock/gmock.h>

using namespace Nrbf;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

const std::string Samples[] = {"Levels.bin", "daily.bin", "localization.bin", "localization_ru.bin"};
constexpr std::string_view FenA = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1";
constexpr std::string_view FenB = "r3k3/8/8/8/8/8/5PPP/6K1 b - - 0 1";

std::string Int(std::int32_t number)
{
    // The lowest byte comes first: 301 is 0x12d and gives 2d 01 00 00, and -1 gives four bytes of
    // ff.
    return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
}

/// The records, between a header that names object 1 as the root and the end record.
std::string Stream(const std::string& records)
{
    // The s suffix keeps the zero byte, which would otherwise end the literal and leave it empty.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}

std::string ArrayHead(int id, int length)
{
    return "\x10" + Int(id) + Int(length);
}

std::string Reference(int id)
{
    return "\x09" + Int(id);
}

/// Arrays 1 to `count`, each holding `width` references to the next, and then an empty one.
std::string Chain(int count, int width)
{
    // References multiply the work, not the size: 20 arrays of width 10 take 20 * (9 + 10 * 5) + 9
    // = 1,189 bytes, yet following every reference would visit the last array 10^20 times.
    std::string records;
    for (int id = 1; id <= count; ++id) {
        records += ArrayHead(id, width);
        for (int i = 0; i < width; ++i)
            records += Reference(id + 1);
    }
    return records + ArrayHead(count + 1, 0);
}

std::string NestedInPlace(int depth)
{
    // Each array's only item is the next array itself, written in place without a reference, and
    // the innermost one holds a null.
    std::string records;
    for (int id = 1; id <= depth; ++id)
        records += ArrayHead(id, 1);
    return records + "\x0a";
}

} // namespace

TEST(Nrbf, WritesEverySampleBackByteForByte)
{
    for (const std::string& name : Samples) {
        const std::string bytes = NrbfSample(name);
        EXPECT_EQ(Write(Read(bytes)), bytes) << name;
    }
}

TEST(Nrbf, ReadsRecordsEnumerationsAndSharedTextsOfAList)
{
    const Graph graph = Read(NrbfSample("Levels.bin"));
    const auto levels = ListItems(graph.Root);

    ASSERT_EQ(levels.size(), 3u);
    EXPECT_TRUE(levels[0]["Lock"].AsBool());
    EXPECT_EQ(levels[1]["PieceColor"].AsInt32(), -1);
    EXPECT_EQ(levels[1]["Title"].AsText(), "Мат");
    // A length above 127 needs a second byte in its prefix: 200 is stored as c8 01.
    EXPECT_EQ(levels[1]["Description"].AsText(), std::string(200, 'x'));
    EXPECT_EQ(levels[1]["Stars"].AsArray()[1].AsInt32(), 200);
    EXPECT_EQ(levels[2]["Title"].AsTextOrNull(), std::nullopt);
    EXPECT_EQ(EnumNumber(levels[2]["TimeType"]), 7);
    EXPECT_EQ(levels[2]["FEN"].AsText(), FenA);
}

TEST(Nrbf, ReadsNestedAndEmptyDictionaries)
{
    const Graph graph = Read(NrbfSample("localization.bin"));
    // The entries come in the order in which they are stored, so the checks below may go by index.
    const auto keys = DictionaryEntries(graph.Root.OfClass("NewLockitInfo")["m_dict"]);

    ASSERT_EQ(keys.size(), 2u);
    const auto queen = DictionaryEntries(keys[0].second);
    ASSERT_EQ(queen.size(), 3u);
    EXPECT_EQ(queen[1].first, "pt-PT");
    EXPECT_EQ(queen[1].second.AsText(), "Dama");
    EXPECT_TRUE(DictionaryEntries(keys[1].second).empty());
}

TEST(Nrbf, BuildsAListAsAStockFormatterDoes)
{
    Graph graph;
    // Four texts lie in an array with room for 300. Since whole files are compared, the unused
    // places must be written as in the sample too.
    graph.Root =
        MakeList(graph, Type::String(), {graph.Text(""), graph.Text(FenA), graph.Text(FenB), graph.Text(FenA)}, 300);
    EXPECT_EQ(Write(graph), NrbfSample("daily.bin"));
}

TEST(Nrbf, BuildsDictionariesAsAStockFormatterDoes)
{
    Graph graph;
    const Type texts = DictionaryType(Type::String());
    const Value queen =
        MakeDictionary(graph, Type::String(),
                       {{"en-US", graph.Text("Queen")}, {"pt-PT", graph.Text("Dama")}, {"ar", graph.Text("وزير")}});
    const Value keys =
        MakeDictionary(graph, texts, {{"Queen", queen}, {"ok", MakeDictionary(graph, Type::String(), {})}});
    // Record needs the declared class, so the declaration comes first. The field's type is a
    // dictionary whose values are dictionaries of texts.
    const Class& table =
        graph.Declare({"NewLockitInfo", std::string(ApplicationLibrary), {{"m_dict", DictionaryType(texts)}}});
    graph.Root = graph.Record(table, {keys});

    EXPECT_EQ(Write(graph), NrbfSample("localization.bin"));
}

TEST(Nrbf, KeepsANullRootAndIgnoresBytesBehindTheEnd)
{
    EXPECT_TRUE(Read(Write(Graph())).Root.IsNull());
    // The added text lies behind the end record, so the list must still have its four items.
    EXPECT_EQ(ListItems(Read(NrbfSample("daily.bin") + "left over").Root).size(), 4u);
}

TEST(Nrbf, RefusesAStreamCutShortAnywhere)
{
    for (const std::string& name : Samples) {
        const std::string bytes = NrbfSample(name);
        // Tries every proper beginning of the file, from no bytes at all to all but the last.
        for (std::size_t length = 0; length < bytes.size(); ++length)
            ASSERT_THROW(Read(bytes.substr(0, length)), Error) << name << " at " << length;
    }
}

TEST(Nrbf, RefusesHostileStreams)
{
    // The largest 32-bit count, claimed by streams of a few bytes. Such a claim has to be refused
    // with an Error instead of being met with memory.
    constexpr int Huge = 0x7fffffff;
    // In "\1C" the octal escape is the length 1 and C is the name; a hexadecimal escape would
    // swallow the C. The bytes ff ff ff ff 07 are a text length in groups of 7 bits, which makes
    // 2,147,483,647.
    const std::pair<std::string, const char*> cases[] = {
        {"plain text", "no MS-NRBF"},
        {Stream("\x15" + Int(1)), "unknown or out of place"},
        {Stream(ArrayHead(1, -1)), "negative"},
        {Stream(ArrayHead(1, Huge) + "\x0e" + Int(Huge)), "far more"},
        {Stream("\x04" + Int(1) + "\1C" + Int(Huge)), "far more"},
        {Stream("\x06" + Int(1) + "\xff\xff\xff\xff\x07"), "cut short"},
        {Stream(ArrayHead(1, 2) + "\x0d\x03"), "longer than its array"},
        {Stream(ArrayHead(1, 1) + Reference(2)), "does not define"},
        {Stream("\x01" + Int(1) + Int(1)), "does not define"},
        {Stream(ArrayHead(1, 0) + ArrayHead(1, 0)), "two objects"},
        {Stream(ArrayHead(1, 1) + Reference(1)), "cycle"},
        {Stream(NestedInPlace(100'000)), "too deeply"},
        {Stream(Chain(1000, 1)), "too deeply"},
        {Stream(Chain(20, 10)), "far more"},
    };
    // The capture gives bytes a new name because a structured binding cannot be captured directly
    // before C++20.
    for (const auto& [bytes, complaint] : cases)
        EXPECT_THAT([&bytes = bytes] { Read(bytes); }, ThrowsMessage<Error>(HasSubstr(complaint)));
}

TEST(Nrbf, RefusesAValueOfAnotherShapeThanWasAskedFor)
{
    std::string bytes = NrbfSample("daily.bin");
    const Graph graph = Read(bytes);
    EXPECT_THROW(DictionaryEntries(graph.Root), Error);
    EXPECT_THROW(graph.Root.OfClass("NewLockitInfo"), Error);
    EXPECT_THROW(graph.Root["absent"], Error);
    EXPECT_THROW(graph.Root["_size"].AsText(), Error);
    EXPECT_THROW(graph.Root["_items"].AsInt32(), Error);

    // The two fours in a row are the list's _size and the number behind it, and only the first is
    // replaced. A size of 301 is one more than the 300 places of the sample's array.
    bytes.replace(bytes.find(Int(4) + Int(4)), 4, Int(301));
    EXPECT_THROW(ListItems(Read(bytes).Root), Error);
}
