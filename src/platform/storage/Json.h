#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

/// JSON that keeps its members in order, and reading that does not trust its input.
namespace Json {

using Value = nlohmann::ordered_json;

constexpr int MaxDepth = 64;

/// The value of a UTF-8 text. Nothing when it is malformed or nested deeper than MaxDepth.
std::optional<Value> Parse(QByteArrayView text);

/// UTF-8 text: compact, or laid out on lines when given an indent.
QByteArray Dump(const Value& value, int indent = -1);

/// The value as a bool, a number or a QString. Nothing when it is of another kind or does not fit.
template <class T>
std::optional<T> As(const Value& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        if (value.is_string())
            return QString::fromStdString(value.get_ref<const std::string&>());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean())
            return value.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number() && std::abs(value.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max()))
            return value.get<T>();
    } else if (value.is_number_unsigned()) {
        if (std::in_range<T>(value.get<std::uint64_t>()))
            return value.get<T>();
    } else if (value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>())) {
        return value.get<T>();
    }
    return std::nullopt;
}

/// A member of an object, as As reads it. Nothing also when there is no such member.
template <class T>
std::optional<T> Member(const Value& object, const std::string& name)
{
    const auto member = object.find(name);
    return member == object.end() ? std::nullopt : As<T>(*member);
}

} // namespace Json

/// Lets a QString be put into a JSON value and be taken out with get<QString>().
template <>
struct nlohmann::adl_serializer<QString>
{
    static void to_json(Json::Value& value, const QString& text) { value = text.toStdString(); }
    static void from_json(const Json::Value& value, QString& text)
    {
        text = QString::fromStdString(value.get_ref<const std::string&>());
    }
};
