/*
 * Feeds byte streams to the NRBF reader and tries every graph that parses as four kinds of content
 * in turn. A stream or root refused with Nrbf::Error ends that attempt quietly, while other
 * exceptions are not caught here.
 */
#include "data/files/Lockit.h"
#include "data/levels/LevelPack.h"
#include "fuzz/Fuzzer.h"
#include "platform/nrbf/Samples.h"

using namespace std::string_literals;

namespace {

template <typename T>
void ReadAs(const Nrbf::Graph& graph)
{
    T content;
    try {
        content = NrbfFormat<T>::Read(graph.Root);
    } catch (const Nrbf::Error&) {
        return;
    }
    if constexpr (requires { LevelPack::FindFault(content); })
        LevelPack::FindFault(content);
    // Only the success of the second load is checked, not that both contents are equal.
    Fuzz::Check(Serializer::LoadFromStream<T>(Serializer::SaveToBytes(content)).has_value(),
                "what was read can be stored and read again");
}

void ReadStream(const std::string& bytes)
{
    Nrbf::Graph graph;
    try {
        graph = Nrbf::Read(bytes);
    } catch (const Nrbf::Error&) {
        return;
    }
    ReadAs<LevelList>(graph);
    ReadAs<QStringList>(graph);
    ReadAs<OneLanguageLockitInfo>(graph);
    ReadAs<NewLockitInfo>(graph);
}

} // namespace

int main(int argc, char** argv)
{
    // The s suffix keeps tokens with zero bytes whole: "\0\0\0\x80"s has four bytes, while the
    // plain literal would end at its first zero and be empty.
    const Fuzz::Target streams{"MS-NRBF",
                               {NrbfSample("Levels.bin"), NrbfSample("daily.bin"), NrbfSample("localization.bin"),
                                NrbfSample("localization_ru.bin")},
                               {"\xff\xff\xff\x7f", "\xff\xff\xff\xff", "\0\0\0\x80"s, "\0\0\0\0"s, "\x09\x01\0\0\0"s,
                                "\x09\x03\0\0\0"s, "\x09\x04\0\0\0"s, "\x0a", "\x0b", "\x0d\xff", "\x0e\0\0\x01\0"s,
                                "\x08\x08\x01\0\0\0"s, "\x10\x40\0\0\0\x01\0\0\0"s, "\x01\x41\0\0\0\x04\0\0\0"s},
                               ReadStream};
    return Fuzz::Run(argc, argv, {streams});
}
