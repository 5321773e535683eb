/*
 * Parses a stream in one pass into a Graph, then checks the result. Cursor takes bytes off the
 * front, Budget limits the memory claimed, and Reader turns object records into objects, recursing
 * for those nested in place. References are only noted during the pass and are filled in once the
 * end record has come, since they may point forward. Read then walks from the root with a fresh
 * budget, to refuse cycles and sharing that would unfold too far.
 */
#include "platform/nrbf/Reader.h"

#include "platform/nrbf/Wire.h"

#include <algorithm>

namespace Nrbf {

namespace {

using Wire::Record;

// Depth counts from 0, so 33 levels pass. The same limit bounds the recursion of the parse and
// that of the later walk.
constexpr int MaxDepth = 32;
// Five groups of seven bits make 35, enough for any 32-bit length.
constexpr int MaxLengthBytes = 5;

// Runs of nulls and shared objects let a stream stand for more than it holds, but only by this much.
constexpr std::size_t GrowthPerByte = 64;
constexpr std::size_t GrowthAllowance = std::size_t(1) << 20;

/// What is left of the memory that an input of a given size may claim.
class Budget
{
public:
    explicit Budget(std::size_t inputSize) : _left(GrowthAllowance + GrowthPerByte * inputSize) {}

    // Compares before subtracting, since the unsigned remainder would wrap round.
    void Spend(std::size_t bytes)
    {
        if (bytes > _left)
            throw Error("the stream stands for far more than it holds");
        _left -= bytes;
    }

private:
    std::size_t _left;
};

/// Takes numbers and texts off the front of the input.
class Cursor
{
public:
    explicit Cursor(std::string_view bytes) : _rest(bytes) {}

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }
    std::int32_t Int32() { return static_cast<std::int32_t>(Bits(sizeof(std::int32_t))); }

    // Low byte first: 2C 01 00 00 gives 0x2C + 0x100 = 300. The cast to unsigned keeps bytes above
    // 7F from spreading their sign into the higher bits.
    std::uint64_t Bits(int width)
    {
        std::uint64_t bits = 0;
        int shift = 0;
        for (const char byte : Take(width)) {
            bits |= std::uint64_t(static_cast<std::uint8_t>(byte)) << shift;
            shift += 8;
        }
        return bits;
    }

    std::size_t Count()
    {
        const std::int32_t count = Int32();
        if (count < 0)
            throw Error("a count is negative");
        return count;
    }

    // The bytes AC 02 give 44 + (2 << 7) = 300. The view that comes back points into the input, so
    // whatever outlives the read has to be copied.
    std::string_view Text()
    {
        std::size_t length = 0;
        for (int i = 0; i < MaxLengthBytes; ++i) {
            const std::uint8_t byte = Byte();
            length |= std::size_t(byte & ~Wire::MoreLength) << (i * Wire::LengthBits);
            if (!(byte & Wire::MoreLength))
                return Take(length);
        }
        throw Error("a text's length does not end");
    }

private:
    std::string_view Take(std::size_t count)
    {
        if (count > _rest.size())
            throw Error("the stream is cut short");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    std::string_view _rest;
};

/// Walks the graph as a caller who copies it out would. A cycle shows as endless depth.
void CheckUnfolded(const Value& value, int depth, Budget& budget)
{
    const Object* object = value.IfObject();
    if (!object)
        return;
    if (depth > MaxDepth)
        throw Error("objects are nested too deeply, or in a cycle");

    const auto* text = std::get_if<std::string>(&object->Shape);
    // A shared object is paid for on each path that reaches it: two slots with one text of 10
    // bytes cost 20 bytes besides the slots. As slots are paid for before they are entered, the
    // budget bounds the time of the walk too.
    budget.Spend(text ? text->size() : object->Values.size() * sizeof(Value));
    for (const Value& inner : object->Values)
        CheckUnfolded(inner, depth + 1, budget);
}

template <typename Map>
const typename Map::mapped_type& Known(const Map& map, std::int32_t id)
{
    const auto found = map.find(id);
    if (found == map.end())
        throw Error("the stream refers to id " + std::to_string(id) + ", which it does not define");
    return found->second;
}

} // namespace

class Reader
{
public:
    explicit Reader(std::string_view bytes) : _in(bytes), _budget(bytes.size()) {}

    Graph Run()
    {
        const std::int32_t rootId = ReadHeader();
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) {
            if (record != Record::Null)
                ReadObject(record, 0);
        }
        // The slots' addresses still hold: objects sit in a deque, and their value vectors are not
        // resized after the first sizing.
        for (const auto& [slot, id] : _references)
            *slot = Value(Known(_objects, id));
        // Root id 0 stands for a null root, which the graph has by default.
        if (rootId != 0)
            _graph.Root = Value(Known(_objects, rootId));
        return std::move(_graph);
    }

private:
    std::int32_t ReadHeader()
    {
        if (Record{_in.Byte()} != Record::Header)
            throw Error("this is no MS-NRBF stream");
        const std::int32_t rootId = _in.Int32();
        _in.Int32(); // The id of the headers, which only remote calls have.
        // The operands are read left to right, major version first, as they stand in the stream.
        if (_in.Int32() != Wire::MajorVersion || _in.Int32() != Wire::MinorVersion)
            throw Error("the stream is of an unknown version");
        return rootId;
    }

    /// Library records may stand before any other, and are taken in on the way.
    Record NextRecord()
    {
        for (;;) {
            const Record record{_in.Byte()};
            if (record != Record::Library)
                return record;
            const std::int32_t id = _in.Int32();
            // A repeated id replaces the earlier name; classes already read keep their own copy.
            _libraries[id] = _in.Text();
        }
    }

    const Object* ReadObject(Record record, int depth)
    {
        if (depth > MaxDepth)
            throw Error("records are nested too deeply");

        const std::int32_t id = _in.Int32();
        // Nested records add more objects while this one is being filled; the deque keeps the
        // reference good.
        Object& object = _graph._objects.emplace_back();
        if (!_objects.emplace(id, &object).second)
            throw Error("two objects have the id " + std::to_string(id));

        switch (record) {
        case Record::String:
            object.Shape = std::string(_in.Text());
            break;
        case Record::ClassWithId:
            ReadMembers(object, *Known(_classes, _in.Int32()), depth);
            break;
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes:
            ReadMembers(object, ReadClass(record, id), depth);
            break;
        case Record::Array:
        case Record::PrimitiveArray:
        case Record::ObjectArray:
        case Record::StringArray:
            ReadArray(object, record, depth);
            break;
        default:
            throw Error("a record of type " + std::to_string(static_cast<int>(record)) + " is unknown or out of place");
        }
        return &object;
    }

    const Class& ReadClass(Record record, std::int32_t id)
    {
        Class& type = _graph._classes.emplace_back();
        type.Name = _in.Text();
        // The writer gives records of value types negative ids, and the class takes the mark from
        // the record that defines it.
        type.IsValueType = id < 0;

        const std::size_t count = _in.Count();
        // Paid for before the resize, so that a huge count in a short stream throws instead of
        // allocating.
        _budget.Spend(count * sizeof(Member));
        type.Members.resize(count);
        // All names come first, then all kinds, then all details, so the three loops cannot be
        // merged.
        for (Member& member : type.Members)
            member.Name = _in.Text();
        for (Member& member : type.Members)
            member.Type.Is = ReadKind();
        for (Member& member : type.Members)
            ReadTypeDetails(member.Type);
        if (record == Record::ClassWithMembersAndTypes)
            type.Library = ReadLibraryName();

        // Entered before the members are read, since a member may hold a record of this same class
        // by its id. The id is new here, because ReadObject has refused duplicates.
        _classes.emplace(id, &type);
        return type;
    }

    Type::Kind ReadKind()
    {
        // The enum can hold any byte, and the known codes run from 0 without a gap, so one upper
        // bound is enough.
        const Type::Kind kind{_in.Byte()};
        if (kind > Type::Kind::PrimitiveArray)
            throw Error("a member is of an unknown kind");
        return kind;
    }

    void ReadTypeDetails(Type& type)
    {
        using enum Type::Kind;
        if (type.Is == Primitive || type.Is == PrimitiveArray)
            type.Primitive = ReadPrimitiveType();
        if (type.Is == SystemClass || type.Is == Class)
            type.ClassName = _in.Text();
        if (type.Is == Class)
            type.Library = ReadLibraryName();
    }

    std::string_view ReadLibraryName()
    {
        const std::string_view name = Known(_libraries, _in.Int32());
        // Four bytes in the stream bring in a copy of the whole name, so the copy is charged.
        _budget.Spend(name.size());
        return name;
    }

    PrimitiveType ReadPrimitiveType()
    {
        const PrimitiveType type{_in.Byte()};
        if (Wire::WidthOf(type) == 0)
            throw Error("a primitive is of an unknown type");
        return type;
    }

    Value ReadPrimitive(PrimitiveType type) { return Value({type, _in.Bits(Wire::WidthOf(type))}); }

    void ReadMembers(Object& object, const Class& type, int depth)
    {
        object.Shape = &type;
        ReadValues(object, type.Members.size(), depth,
                   [&](std::size_t i) -> const Type& { return type.Members[i].Type; });
    }

    void ReadArray(Object& object, Record record, int depth)
    {
        if (record == Record::Array && (_in.Byte() != Wire::SingleArray || _in.Int32() != Wire::SingleRank))
            throw Error("an array is of an unknown layout");
        const std::size_t length = _in.Count();

        // The kind starts as Object, which is what ObjectArray needs, so that record has no branch
        // below.
        Type& type = object.Shape.emplace<Type>();
        if (record == Record::Array)
            type.Is = ReadKind();
        else if (record == Record::PrimitiveArray)
            type.Is = Type::Kind::Primitive;
        else if (record == Record::StringArray)
            type.Is = Type::Kind::String;
        ReadTypeDetails(type);
        ReadValues(object, length, depth, [&](std::size_t) -> const Type& { return type; });
    }

    void ReadValues(Object& object, std::size_t count, int depth, const auto& typeOf)
    {
        // Sized once: a reference is filled in through the address of its slot, when the whole stream has been read.
        _budget.Spend(count * sizeof(Value));
        object.Values.resize(count);

        // A run of 3 met at slot 1 answers 2, so slots 2 and 3 are skipped and stay null as the
        // resize left them. Primitive slots have no record code and bypass this.
        std::size_t nullsLeft = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Type& type = typeOf(i);
            if (type.Is == Type::Kind::Primitive)
                object.Values[i] = ReadPrimitive(type.Primitive);
            else if (nullsLeft > 0)
                --nullsLeft;
            else
                nullsLeft = ReadSlot(object.Values[i], depth);
        }
        if (nullsLeft > 0)
            throw Error("a run of nulls is longer than its array");
    }

    /// Answers how many of the following slots the record makes null.
    std::size_t ReadSlot(Value& slot, int depth)
    {
        switch (const Record record = NextRecord()) {
        case Record::Null:
            break;
        case Record::ShortNullRun:
        case Record::LongNullRun: {
            const std::size_t length = record == Record::ShortNullRun ? _in.Byte() : _in.Count();
            if (length == 0)
                throw Error("a run of nulls is empty");
            return length - 1;
        }
        case Record::Reference:
            // The slot stays null until Run fills it in.
            _references.emplace_back(&slot, _in.Int32());
            break;
        case Record::TypedPrimitive:
            slot = ReadPrimitive(ReadPrimitiveType());
            break;
        default:
            slot = Value(ReadObject(record, depth + 1));
        }
        return 0;
    }

    Cursor _in;
    Budget _budget;
    Graph _graph;
    std::unordered_map<std::int32_t, std::string_view> _libraries;
    std::unordered_map<std::int32_t, const Class*> _classes;
    std::unordered_map<std::int32_t, const Object*> _objects;
    std::vector<std::pair<Value*, std::int32_t>> _references;
};

Graph Read(std::string_view bytes)
{
    Graph graph = Reader(bytes).Run();
    // The parse has paid for what is stored; this walk pays anew for what it unfolds to.
    Budget budget(bytes.size());
    CheckUnfolded(graph.Root, 0, budget);
    return graph;
}

} // namespace Nrbf
