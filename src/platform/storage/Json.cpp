/*
 * Turns JSON text into values and back without throwing on bad input: text that is empty, nested
 * too deep or malformed gives nothing, and invalid UTF-8 in a value is replaced on the way out.
 */
#include "platform/storage/Json.h"

namespace Json {

namespace {

// The parser copes with any depth, but copying or writing its result recurses.
bool IsTooDeep(QByteArrayView text)
{
    int depth = 0;
    bool isInString = false;
    // Brackets inside a string do not count, and a backslash there skips the next character, so an
    // escaped quote does not end the string. 64 open brackets pass; the 65th ends the scan.
    for (qsizetype i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        if (c == '"')
            isInString = !isInString;
        else if (isInString)
            i += c == '\\' ? 1 : 0;
        else if (c == '[' || c == '{')
            ++depth;
        else if (c == ']' || c == '}')
            --depth;
    }
    return depth > MaxDepth;
}

} // namespace

std::optional<Value> Parse(QByteArrayView text)
{
    if (text.isEmpty() || IsTooDeep(text))
        return std::nullopt;
    Value value = Value::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    return std::optional<Value>(std::in_place, std::move(value));
}

QByteArray Dump(const Value& value, int indent)
{
    return QByteArray::fromStdString(value.dump(indent, ' ', /*ensure_ascii=*/false, Value::error_handler_t::replace));
}

} // namespace Json
