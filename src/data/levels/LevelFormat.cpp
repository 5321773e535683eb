/*
 * Writes a level as JSON and reads it back, both through ForEachMember, so the two directions
 * agree on the names. The member's type picks the Encode or Decode overload; an absent member is
 * skipped and keeps its default.
 */
#include "data/levels/LevelFormat.h"

#include "data/files/SaveJson.h"

namespace LevelFormat {

namespace {

SaveJson::Output Encode(const auto& value)
{
    return value;
}

SaveJson::Output Encode(const QString& text)
{
    return SaveJson::Text(text);
}

void Decode(const SaveJson::Input& json, auto& value)
{
    SaveJson::Read(json, value);
}

// The number is checked against the last known category, so an unknown one is an Error and not a
// stray value.
void Decode(const SaveJson::Input& json, LevelTargetEnum& value)
{
    SaveJson::ReadEnum(json, value, LastLevelType);
}

void Decode(const SaveJson::Input& json, TimeType& value)
{
    SaveJson::ReadEnum(json, value, LastTimeType);
}

void Decode(const SaveJson::Input& json, decltype(LevelData::Stars)& stars)
{
    // Null keeps the defaults. A shorter array fills only the front, so [50, 80] gives 50, 80, 0;
    // further entries are ignored.
    if (json.is_null())
        return;
    for (std::size_t i = 0; i < std::min(stars.size(), SaveJson::Array(json).size()); ++i)
        SaveJson::Read(json[i], stars[i]);
}

} // namespace

SaveJson::Output ToJson(const LevelData& level)
{
    SaveJson::Output json;
    ForEachMember(level, [&](const char* name, const auto& member) { json[name] = Encode(member); });
    return json;
}

LevelData FromJson(const SaveJson::Input& json)
{
    LevelData level;
    ForEachMember(level, [&](const char* name, auto& member) {
        if (const SaveJson::Input* value = SaveJson::Find(json, name))
            Decode(*value, member);
    });
    return level;
}

} // namespace LevelFormat
