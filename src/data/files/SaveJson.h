#pragma once

#include "platform/storage/Json.h"

#include <stdexcept>

/// What the JSON save formats share. A member that is absent keeps its default; one of the wrong type is an Error.
namespace SaveJson {

class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Keeps its members in the order given, which is part of the formats.
using Output = Json::Value;
/// Not the ordered kind, whose cost grows with the square of a hostile file's members and whose copies recurse.
using Input = nlohmann::json;

QString Dump(const Output& json);
/// A null QString is written as null.
Output Text(const QString& text);

Input Parse(const QString& text);
const Input& Array(const Input& json);
const Input& Object(const Input& json);
/// The object's member of that name, in any letter case, or null.
const Input* Find(const Input& object, std::string_view name);

void Read(const Input& json, bool& value);
void Read(const Input& json, int& value);
void Read(const Input& json, QString& value);

template <typename T>
void ReadMember(const Input& object, std::string_view name, T& value)
{
    if (const Input* member = Find(object, name))
        Read(*member, value);
}

/// For an enumeration whose values run from 0 to `last`.
template <typename Enum>
void ReadEnum(const Input& json, Enum& value, Enum last)
{
    int number = 0;
    Read(json, number);
    if (number < 0 || number > static_cast<int>(last))
        throw Error("an enumeration has no value " + std::to_string(number));
    value = static_cast<Enum>(number);
}

template <typename Enum>
void ReadMember(const Input& object, std::string_view name, Enum& value, Enum last)
{
    if (const Input* member = Find(object, name))
        ReadEnum(*member, value, last);
}

} // namespace SaveJson
