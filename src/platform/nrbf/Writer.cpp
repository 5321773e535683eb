/*
 * Writes the objects reachable from a graph's root as one stream. Run puts the header, then works
 * through a queue: writing an object puts value-type records and texts not yet written in place
 * and queues the other new objects it refers to, so those follow breadth first. Objects, in-place
 * records and libraries draw their ids from one counter, so the order of the calls decides the
 * numbers. Libraries are introduced before the record that names them, as the type details only
 * look up an id already given.
 */
#include "platform/nrbf/Writer.h"

#include "platform/nrbf/Wire.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <queue>

namespace Nrbf {

namespace {

using Wire::Record;

class Writer
{
public:
    std::string Run(const Value& root)
    {
        const Object* object = root.IfObject();
        // The first id given is 1, which leaves 0 free to mean a null root.
        const std::int32_t rootId = object ? Identify(*object).Id : 0;
        Put(Record::Header);
        PutInt32(rootId);
        PutInt32(object ? Wire::NoHeaders : 0);
        PutInt32(Wire::MajorVersion);
        PutInt32(Wire::MinorVersion);

        if (object)
            _waiting.emplace(object, rootId);
        else
            Put(Record::Null);
        // PutObject may push onto the queue while the front is in use; a push leaves the front in
        // place, and the pop comes after.
        for (; !_waiting.empty(); _waiting.pop())
            PutObject(*_waiting.front().first, _waiting.front().second);

        Put(Record::MessageEnd);
        return std::move(_out);
    }

private:
    struct Identity
    {
        std::int32_t Id;
        bool IsNew;
    };

    Identity Identify(const Object& object)
    {
        // A stock formatter uses up an id on a known object too, unless it was the last one asked about. The gaps mean
        // nothing, but with them our files can be compared with its files byte for byte.
        if (&object != _lastIdentified)
            ++_lastId;
        _lastIdentified = &object;
        // On a known object emplace keeps the old id. For slots holding A, B, A after id 1, the
        // ids drawn are 2, 3 and 4; the last A answers 2, and the next new object gets 5.
        const auto [entry, isNew] = _objectIds.emplace(&object, _lastId);
        return {entry->second, isNew};
    }

    void PutObject(const Object& object, std::int32_t id)
    {
        if (const auto* text = std::get_if<std::string>(&object.Shape)) {
            Put(Record::String);
            PutInt32(id);
            PutText(*text);
        } else if (const auto* itemType = std::get_if<Type>(&object.Shape)) {
            PutArrayHead(*itemType, object.Values.size(), id);
            PutItems(*itemType, object.Values);
        } else {
            const Class& type = *std::get<const Class*>(object.Shape);
            PutRecordHead(type, id);
            for (std::size_t i = 0; i < type.Members.size(); ++i)
                PutValue(type.Members[i].Type, object.Values[i]);
        }
    }

    void PutRecordHead(const Class& type, std::int32_t id)
    {
        // Classes are told apart by address, and the first record to use one lends its id: if that
        // was record 1, a later record 5 puts 5 and then 1 instead of the layout.
        const auto [first, isFirst] = _classIds.emplace(&type, id);
        if (!isFirst) {
            Put(Record::ClassWithId);
            PutInt32(id);
            PutInt32(first->second);
            return;
        }

        const bool isSystem = type.Library.empty();
        // Libraries have to go out before this record begins, since their records cannot stand
        // inside it.
        if (!isSystem)
            IntroduceLibrary(type.Library);
        for (const Member& member : type.Members)
            IntroduceLibraryOf(member.Type);

        Put(isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
        PutInt32(id);
        PutText(type.Name);
        PutInt32(type.Members.size());
        for (const Member& member : type.Members)
            PutText(member.Name);
        for (const Member& member : type.Members)
            Put(member.Type.Is);
        for (const Member& member : type.Members)
            PutTypeDetails(member.Type);
        if (!isSystem)
            PutInt32(_libraryIds.at(type.Library));
    }

    void PutArrayHead(const Type& itemType, std::size_t length, std::int32_t id)
    {
        const Record record = ArrayRecord(itemType.Is);
        IntroduceLibraryOf(itemType);
        Put(record);
        PutInt32(id);
        if (record == Record::Array) {
            Put(Wire::SingleArray);
            PutInt32(Wire::SingleRank);
        }
        PutInt32(length);
        // Only the general array names its kind, and does so after the length; the other records
        // imply it.
        if (record == Record::Array)
            Put(itemType.Is);
        PutTypeDetails(itemType);
    }

    static Record ArrayRecord(Type::Kind items)
    {
        switch (items) {
        case Type::Kind::Primitive:
            return Record::PrimitiveArray;
        case Type::Kind::String:
            return Record::StringArray;
        case Type::Kind::Object:
            return Record::ObjectArray;
        default:
            return Record::Array;
        }
    }

    void PutItems(const Type& type, std::span<const Value> items)
    {
        while (!items.empty()) {
            // The items a, null, null, null, b go out as a, a run of 3, b. A lone null is a plain
            // Null record, and up to 255 nulls fit the one-byte count.
            const std::size_t nulls = std::ranges::find_if_not(items, &Value::IsNull) - items.begin();
            if (nulls <= 1) {
                PutValue(type, items.front());
            } else if (nulls <= std::numeric_limits<std::uint8_t>::max()) {
                Put(Record::ShortNullRun);
                Put(nulls);
            } else {
                Put(Record::LongNullRun);
                PutInt32(nulls);
            }
            items = items.subspan(std::max<std::size_t>(nulls, 1));
        }
    }

    void PutValue(const Type& declared, const Value& value)
    {
        const bool isBare = declared.Is == Type::Kind::Primitive;
        const Primitive* primitive = value.IfPrimitive();
        assert(!isBare || (primitive && primitive->Type == declared.Primitive));

        if (primitive) {
            // A slot not declared primitive has to say what it holds: an Int32 there takes a
            // record code, a type code and four bytes, against four bare ones.
            if (!isBare) {
                Put(Record::TypedPrimitive);
                Put(primitive->Type);
            }
            PutBits(primitive->Bits, Wire::WidthOf(primitive->Type));
        } else if (const Object* object = value.IfObject()) {
            PutInPlaceOrRefer(*object);
        } else {
            Put(Record::Null);
        }
    }

    void PutInPlaceOrRefer(const Object& object)
    {
        const auto* type = std::get_if<const Class*>(&object.Shape);
        if (type && (*type)->IsValueType) {
            // With the counter at 4 the id is -5, and the sign is what makes the reader mark the
            // class. The record is not remembered, so a shared one is written in full at each
            // place.
            PutObject(object, -++_lastId);
            return;
        }

        const auto [id, isNew] = Identify(object);
        if (isNew && std::holds_alternative<std::string>(object.Shape)) {
            PutObject(object, id);
            return;
        }
        // The reference goes out before its object does; the reader fills it in at the end.
        if (isNew)
            _waiting.emplace(&object, id);
        Put(Record::Reference);
        PutInt32(id);
    }

    void PutTypeDetails(const Type& type)
    {
        using enum Type::Kind;
        if (type.Is == Primitive || type.Is == PrimitiveArray)
            Put(type.Primitive);
        if (type.Is == SystemClass || type.Is == Class)
            PutText(type.ClassName);
        if (type.Is == Class)
            PutInt32(_libraryIds.at(type.Library));
    }

    void IntroduceLibraryOf(const Type& type)
    {
        if (type.Is == Type::Kind::Class)
            IntroduceLibrary(type.Library);
    }

    void IntroduceLibrary(std::string_view name)
    {
        if (!_libraryIds.emplace(name, _lastId + 1).second)
            return;
        Put(Record::Library);
        PutInt32(++_lastId);
        PutText(name);
    }

    // Keeps the low eight bits, on which PutBits and PutText rely.
    void Put(auto byte) { _out.push_back(static_cast<char>(byte)); }
    // Takes counts and negative ids alike and writes the low 32 bits: -5 becomes FB FF FF FF.
    void PutInt32(std::int64_t number) { PutBits(number, sizeof(std::int32_t)); }

    void PutBits(std::uint64_t bits, int width)
    {
        for (int i = 0; i < width; ++i, bits >>= 8)
            Put(bits);
    }

    void PutText(std::string_view text)
    {
        std::size_t length = text.size();
        // A length of 300 puts AC, its low seven bits with the mark, then 02.
        for (; length >= Wire::MoreLength; length >>= Wire::LengthBits)
            Put(length | Wire::MoreLength);
        Put(length);
        _out += text;
    }

    std::string _out;
    std::int32_t _lastId = 0;
    const Object* _lastIdentified = nullptr;
    std::unordered_map<const Object*, std::int32_t> _objectIds;
    std::unordered_map<const Class*, std::int32_t> _classIds;
    // The keys view names inside the graph, which has to outlive the writer.
    std::unordered_map<std::string_view, std::int32_t> _libraryIds;
    std::queue<std::pair<const Object*, std::int32_t>> _waiting;
};

} // namespace

std::string Write(const Graph& graph)
{
    return Writer().Run(graph.Root);
}

} // namespace Nrbf
