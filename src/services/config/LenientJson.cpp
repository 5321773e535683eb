/*
 * Turns hand-written, JSON-like text into strict JSON in one pass, and reads members of the
 * result. Parse hands the text to Rewriter, which moves it piece by piece from _rest to _strict
 * while _depth counts the open brackets; nlohmann's parser then gives the verdict. IntMember
 * chains Member and ToInt, so a missing member, a wrong type and a number too large for an int end
 * as 0.
 */
#include "services/config/LenientJson.h"

#include "data/files/SaveJson.h"

namespace {

constexpr int DeepestNesting = 64;

bool IsNameCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == '_' || character == '$';
}

/// Rewrites lenient text as strict JSON. Whatever it does not know it copies, for the parser to refuse.
class Rewriter
{
public:
    explicit Rewriter(QStringView text) : _rest(text) {}

    std::optional<QString> Run()
    {
        // 64 nested brackets pass; the 65th raises _depth to 65, the loop stops, and with text
        // left over Run returns nothing.
        while (!_rest.isEmpty() && _depth <= DeepestNesting) {
            if (_rest.front() == '"' || _rest.front() == '\'')
                CopyString();
            else if (IsNameCharacter(_rest.front()))
                CopyWord();
            else
                CopyMark();
        }
        return _rest.isEmpty() ? std::optional(_strict) : std::nullopt;
    }

private:
    QStringView Take(qsizetype count)
    {
        const QStringView taken = _rest.left(count);
        _rest = _rest.sliced(taken.size());
        return taken;
    }

    bool NextIs(QChar mark) const { return _rest.trimmed().startsWith(mark); }

    void CopyString()
    {
        const QStringView quote = Take(1);
        _strict += '"';
        while (!_rest.isEmpty()) {
            // A backslash is taken together with the character after it, so an escaped quote does
            // not equal the opening one and cannot end the string.
            const QStringView piece = Take(_rest.front() == '\\' ? 2 : 1);
            if (piece == quote) {
                _strict += '"';
                return;
            }
            // \' is no JSON escape and loses its backslash, while a bare double quote inside
            // single quotes gains one: 'a "b"' becomes "a \"b\"".
            _strict += piece == u"\\'" ? QStringView(u"'") : piece == u"\"" ? QStringView(u"\\\"") : piece;
        }
    }

    void CopyWord()
    {
        const QString word = Take(std::ranges::find_if_not(_rest, IsNameCharacter) - _rest.begin()).toString();
        _strict += NextIs(':') ? '"' + word + '"' : word;
    }

    void CopyMark()
    {
        const QChar mark = Take(1).front();
        const bool closes = mark == ']' || mark == '}';
        // In [1]] the second ] meets _depth 0 and is dropped. A closing bracket at the very start
        // is kept, so that the parser refuses the text.
        const bool isLeftOver = closes && _depth == 0 && !_strict.isEmpty();
        if (isLeftOver || (mark == ',' && (NextIs(']') || NextIs('}'))))
            return;
        _depth += closes ? -1 : mark == '[' || mark == '{';
        _strict += mark;
    }

    QStringView _rest;
    QString _strict;
    int _depth = 0;
};

} // namespace

std::optional<nlohmann::json> LenientJson::Parse(const QString& text, QString* error)
{
    const std::optional<QString> strict = Rewriter(QStringView(text).trimmed()).Run();
    try {
        if (strict)
            return nlohmann::json::parse(strict->toStdString());
        if (error)
            *error = QString("brackets nested deeper than %1").arg(DeepestNesting);
    } catch (const nlohmann::json::exception& failure) {
        if (error)
            *error = failure.what();
    }
    return std::nullopt;
}

const nlohmann::json& LenientJson::Member(const nlohmann::json& object, std::string_view name)
{
    // Static, because the caller receives a reference. A member that is found lives only as long
    // as object does.
    static const nlohmann::json none;
    const nlohmann::json* member = object.is_object() ? SaveJson::Find(object, name) : nullptr;
    return member ? *member : none;
}

std::optional<int> LenientJson::ToInt(const nlohmann::json& value)
{
    if (!value.is_string() && !value.is_number_integer())
        return std::nullopt;
    bool isInt = false;
    // Going through text leaves the range check to toInt: 3000000000 is refused instead of
    // wrapping.
    const int number =
        QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump()).toInt(&isInt);
    return isInt ? std::optional(number) : std::nullopt;
}

int LenientJson::IntMember(const nlohmann::json& object, std::string_view name)
{
    return ToInt(Member(object, name)).value_or(0);
}
