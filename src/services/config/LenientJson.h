#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

/// Reads the JSON of remote values, which people write by hand.
namespace LenientJson {

/// Beyond JSON it accepts names without quotes, single quotes, a comma before a closing bracket, and closing brackets
/// left over at the end. Nothing when the text still is no JSON; then `error`, when given, says why.
std::optional<nlohmann::json> Parse(const QString& text, QString* error = nullptr);

/// The object's member of this name in any letter case, or null. `object` may be any value.
const nlohmann::json& Member(const nlohmann::json& object, std::string_view name);

/// A whole number that fits an int, given as a number or as a text.
std::optional<int> ToInt(const nlohmann::json& value);

/// The member as an int, or 0 when it is absent or something else.
int IntMember(const nlohmann::json& object, std::string_view name);

} // namespace LenientJson
