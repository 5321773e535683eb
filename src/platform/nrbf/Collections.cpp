/*
 * Builds and reads the records by which .NET's generic lists, string-keyed dictionaries and enums
 * are represented in a Graph. The Make functions declare a class with its members and then add a
 * record whose values stand in the same order. Their counterparts look members up by name, so the
 * names here must match on both sides. A record of the wrong class, or a list whose count is
 * impossible, raises an Error.
 */
#include "platform/nrbf/Collections.h"

#include <algorithm>
#include <cassert>

namespace Nrbf {

namespace {

constexpr std::string_view SystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view ListName = "System.Collections.Generic.List`1";
constexpr std::string_view DictionaryName = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view PairName = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view ComparerName = "System.Collections.Generic.GenericEqualityComparer`1";

// Counts from 1 to 3 thus all give 3 buckets.
constexpr std::int32_t SmallestHashSize = 3;

/// The full name of a generic class, as in "List`1[[Item, Library]]".
std::string GenericName(std::string_view name, std::initializer_list<Type> arguments)
{
    // The first argument is preceded by "[" and later ones by ",", and each has its own brackets:
    // two arguments give "Name[[A, LibA],[B, LibB]]".
    std::string result(name);
    char separator = '[';
    for (const Type& argument : arguments) {
        // Only strings and named classes can be spelled out here; another kind would leave a gap
        // in the name.
        assert(argument.Is == Type::Kind::String || !argument.ClassName.empty());
        result += std::exchange(separator, ',');
        result += '[';
        result += argument.Is == Type::Kind::String ? "System.String" : argument.ClassName;
        result += ", ";
        // An argument without a library is taken to be from the system library.
        result += argument.Library.empty() ? SystemLibrary : argument.Library;
        result += ']';
    }
    return result + ']';
}

Type ArrayType(const Type& itemType)
{
    // Arrays of strings have a kind of their own. Other arrays are classes named after their item,
    // such as "Item[]", in the item's library.
    if (itemType.Is == Type::Kind::String)
        return {Type::Kind::StringArray};
    return Type::Class(itemType.ClassName + "[]", itemType.Library);
}

void ExpectGeneric(const Value& value, std::string_view name)
{
    // Compares only the beginning, because the type arguments follow it and differ from record to
    // record.
    if (!value.ClassOf().Name.starts_with(name))
        throw Error("a record of class " + std::string(name) + " was expected");
}

bool IsPrime(std::int32_t number)
{
    // The 64-bit divisor keeps its square from overflowing when the number is close to the 32-bit
    // limit.
    for (std::int64_t divisor = 2; divisor * divisor <= number; ++divisor) {
        if (number % divisor == 0)
            return false;
    }
    return true;
}

/// The number of buckets that a reader makes: a prime, or none for an empty dictionary.
std::int32_t HashSize(std::int32_t count)
{
    if (count == 0)
        return 0;
    std::int32_t size = std::max(count, SmallestHashSize);
    // Goes up to the next prime: 4 entries give 5, and 8 entries pass 9 and 10 to give 11.
    while (!IsPrime(size))
        ++size;
    return size;
}

Value MakePairs(Graph& graph, const Type& pairType, const Type& valueType, const std::vector<DictionaryEntry>& entries)
{
    const Class& pair = graph.Declare(
        {.Name = pairType.ClassName, .Members = {{"key", Type::String()}, {"value", valueType}}, .IsValueType = true});
    std::vector<Value> pairs;
    pairs.reserve(entries.size());
    // The values follow the order of the pair's members, key first.
    for (const auto& [key, value] : entries)
        pairs.push_back(graph.Record(pair, {graph.Text(key), value}));
    return graph.Array(pairType, std::move(pairs));
}

} // namespace

Value MakeList(Graph& graph, const Type& itemType, std::vector<Value> items, std::size_t capacity)
{
    const Class& list = graph.Declare(
        {.Name = GenericName(ListName, {itemType}),
         .Members = {{"_items", ArrayType(itemType)}, {"_size", Type::Int32()}, {"_version", Type::Int32()}}});
    // Taken before the padding, so that spare slots are not counted as items.
    const Value count = Value::Int32(static_cast<std::int32_t>(items.size()));
    // Three items with a capacity of 4 make an array of 4 slots, the last a default Value, while
    // _size stays 3. A capacity below the item count is ignored, so nothing is cut off.
    items.resize(std::max(items.size(), capacity));
    return graph.Record(list, {graph.Array(itemType, std::move(items)), count, count});
}

std::span<const Value> ListItems(const Value& list)
{
    ExpectGeneric(list, ListName);
    const std::span<const Value> items = list["_items"].AsArray();
    const std::int32_t count = list["_size"].AsInt32();
    // The count comes from the record and is checked before it is used as a length. The comparison
    // copes with the signed count and the unsigned size.
    if (count < 0 || std::cmp_greater(count, items.size()))
        throw Error("a list's count does not fit its items");
    // Spare slots at the end are left out. The result is a view and not a copy, so it must not
    // outlive the items.
    return items.first(count);
}

Type DictionaryType(const Type& valueType)
{
    return Type::Class(GenericName(DictionaryName, {Type::String(), valueType}));
}

Value MakeDictionary(Graph& graph, const Type& valueType, const std::vector<DictionaryEntry>& entries)
{
    const Class& comparer = graph.Declare({GenericName(ComparerName, {Type::String()})});
    const auto count = static_cast<std::int32_t>(entries.size());

    Class type{
        .Name = DictionaryType(valueType).ClassName,
        .Members = {{"Version", Type::Int32()}, {"Comparer", Type::Class(comparer.Name)}, {"HashSize", Type::Int32()}}};
    // Must keep the order of the members declared above, as must the pairs added below.
    std::vector members{Value::Int32(count), graph.EmptyRecord(comparer), Value::Int32(HashSize(count))};
    // An empty dictionary has no KeyValuePairs member at all, and its HashSize is 0.
    if (!entries.empty()) {
        const Type pairType = Type::Class(GenericName(PairName, {Type::String(), valueType}));
        type.Members.push_back({"KeyValuePairs", ArrayType(pairType)});
        members.push_back(MakePairs(graph, pairType, valueType, entries));
    }
    return graph.Record(graph.Declare(std::move(type)), std::move(members));
}

std::vector<DictionaryEntry> DictionaryEntries(const Value& dictionary)
{
    ExpectGeneric(dictionary, DictionaryName);
    std::vector<DictionaryEntry> entries;
    // A missing member means an empty dictionary. Entries keep the order of the record, and
    // repeated keys are not merged.
    if (dictionary.Has("KeyValuePairs")) {
        for (const Value& pair : dictionary["KeyValuePairs"].AsArray())
            entries.emplace_back(pair["key"].AsText(), pair["value"]);
    }
    return entries;
}

Value MakeEnum(Graph& graph, const Type& type, std::int32_t number)
{
    // An enum is a value type with its number as the single member, which EnumNumber reads back by
    // the same name.
    const Class& declared = graph.Declare({type.ClassName, type.Library, {{"value__", Type::Int32()}}, true});
    return graph.Record(declared, {Value::Int32(number)});
}

std::int32_t EnumNumber(const Value& value)
{
    return value["value__"].AsInt32();
}

} // namespace Nrbf
