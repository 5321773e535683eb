#pragma once

#include "platform/nrbf/Graph.h"

#include <utility>

/// The shapes that a stock formatter gives its generic list, its generic dictionary and an enumeration value.
/// The readers throw Error for any other shape.
namespace Nrbf {

/// The library that this application's own classes are said to be in.
constexpr std::string_view ApplicationLibrary = "Tavrin, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// A list of texts or of records. A `capacity` above the count leaves nulls behind the items.
Value MakeList(Graph& graph, const Type& itemType, std::vector<Value> items, std::size_t capacity = 0);
std::span<const Value> ListItems(const Value& list);

using DictionaryEntry = std::pair<std::string_view, Value>;

/// The type of a dictionary from texts to texts or to records.
Type DictionaryType(const Type& valueType);
Value MakeDictionary(Graph& graph, const Type& valueType, const std::vector<DictionaryEntry>& entries);
std::vector<DictionaryEntry> DictionaryEntries(const Value& dictionary);

Value MakeEnum(Graph& graph, const Type& type, std::int32_t number);
std::int32_t EnumNumber(const Value& value);

} // namespace Nrbf
