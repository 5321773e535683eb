/*
 * Parses the `key = text` lines of one language into a TextFile. Parse drops a byte order mark,
 * skips blank lines and comments, and gives each other line to AddLine, which stores it or answers
 * a fault. Faults are collected with their line numbers and thrown together as one TextError, so a
 * caller never gets a half-read file.
 */
#include "texts/TextFile.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace {

constexpr std::string_view BaseKey = "@base";
constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

std::string_view Trimmed(std::string_view text)
{
    // The carriage return is here because getline splits at '\n' only and would leave it at the
    // end of a line from a Windows file.
    constexpr std::string_view Blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::optional<std::string> Unescaped(std::string_view text)
{
    // The two strings pair up by position: 'n' means a line break, 's' a space and a backslash
    // itself. A new escape needs a character in both, at the same index.
    constexpr std::string_view Escapes = "ns\\";
    constexpr std::string_view Meanings = "\n \\";

    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            result += text[i];
            continue;
        }
        // The index steps past the backslash first; one that ends the text has nothing after it
        // and counts as unknown.
        const std::size_t escape = ++i < text.size() ? Escapes.find(text[i]) : Escapes.npos;
        if (escape == Escapes.npos)
            return std::nullopt;
        result += Meanings[escape];
    }
    return result;
}

/// Answers what is wrong with the line, if anything is.
std::optional<std::string> AddLine(TextFile& file, std::string_view line)
{
    // The first '=' divides the line, so `a = b = c` has the key "a" and the text "b = c". The
    // line comes trimmed, so an '=' at the very start is the one way to have no key.
    const std::size_t equals = line.find('=');
    if (equals == line.npos || equals == 0)
        return "expected 'key = text'";

    const std::string key(Trimmed(line.substr(0, equals)));
    // Trimming must come before unescaping, so that a space written as `\s` at either end
    // survives.
    const std::optional<std::string> text = Unescaped(Trimmed(line.substr(equals + 1)));
    if (!text)
        return "'" + key + "' has an unknown escape";
    if (text->empty())
        return "'" + key + "' has no text";
    if (file.Find(key))
        return "'" + key + "' is defined twice";

    if (key == BaseKey)
        file.Base = *text;
    else
        file.Entries.push_back({key, *text});
    return std::nullopt;
}

} // namespace

TextError::TextError(const std::vector<std::string>& faults) : std::runtime_error(Lines(faults)) {}

TextFile TextFile::Parse(std::string locale, std::string_view content)
{
    if (content.starts_with(ByteOrderMark))
        content.remove_prefix(ByteOrderMark.size());

    TextFile file{std::move(locale)};
    std::vector<std::string> faults;
    std::istringstream lines{std::string(content)};
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        // Skipped lines count too, so that the number in a fault matches the one in an editor.
        ++number;
        const std::string_view line = Trimmed(raw);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (const std::optional<std::string> fault = AddLine(file, line))
            faults.push_back(file.Locale + ".txt:" + std::to_string(number) + ": " + *fault);
    }
    if (!faults.empty())
        throw TextError(faults);
    return file;
}

const std::string* TextFile::Find(std::string_view key) const
{
    // The pointer leads into Entries and holds only until that vector changes.
    const auto entry = std::ranges::find(Entries, key, &Entry::Key);
    return entry == Entries.end() ? nullptr : &entry->Text;
}
