/*
 * Parses JSON text and reads typed values out of it. The checks of a value's kind go through
 * Expect, which hands back the same reference, so that a check can stand inside a larger
 * expression.
 */
#include "data/files/SaveJson.h"

#include <limits>

namespace SaveJson {

namespace {

const Input& Expect(const Input& json, bool isAsExpected, const char* what)
{
    if (!isAsExpected)
        throw Error(std::string(what) + " was expected, not " + json.type_name());
    return json;
}

} // namespace

QString Dump(const Output& json)
{
    return QString::fromUtf8(Json::Dump(json));
}

Output Text(const QString& text)
{
    return text.isNull() ? Output() : Output(text);
}

Input Parse(const QString& text)
{
    // With exceptions turned off, bad text gives a discarded value, which becomes an Error like
    // the other failures here.
    Input json = Input::parse(text.toStdString(), nullptr, false);
    if (json.is_discarded())
        throw Error("the text is not JSON");
    return json;
}

const Input& Array(const Input& json)
{
    return Expect(json, json.is_array(), "an array");
}

const Input& Object(const Input& json)
{
    return Expect(json, json.is_object(), "an object");
}

const Input* Find(const Input& object, std::string_view name)
{
    const auto& members = Object(object).get_ref<const Input::object_t&>();
    if (const auto exact = members.find(name); exact != members.end())
        return &exact->second;
    // Reached only without an exact match, so "Score" wins over "score" when both are present.
    // Otherwise the first match in key order is taken.
    for (const auto& [key, value] : members) {
        if (qstrnicmp(key.data(), std::ssize(key), name.data(), std::ssize(name)) == 0)
            return &value;
    }
    return nullptr;
}

void Read(const Input& json, bool& value)
{
    value = Expect(json, json.is_boolean(), "true or false").get<bool>();
}

void Read(const Input& json, int& value)
{
    // A double holds each int exactly, and a wider number stays outside the bounds: 3000000000 is
    // refused here and does not wrap.
    const auto number = Expect(json, json.is_number_integer(), "a whole number").get<double>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw Error("a number is out of range");
    value = static_cast<int>(number);
}

void Read(const Input& json, QString& value)
{
    if (json.is_null())
        value = QString();
    else
        value = QString::fromStdString(Expect(json, json.is_string(), "a text").get_ref<const std::string&>());
}

} // namespace SaveJson
