#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The text files cannot be turned into language files. The message has one line for each fault.
class TextError : public std::runtime_error
{
public:
    explicit TextError(const std::vector<std::string>& faults);
};

/// The texts of one language, as content/texts/README.md describes them.
struct TextFile
{
    struct Entry
    {
        std::string Key;
        std::string Text;
    };

    /// Throws TextError.
    static TextFile Parse(std::string locale, std::string_view content);

    /// The text of this key, or null.
    const std::string* Find(std::string_view key) const;

    std::string Locale;
    /// The locale that supplies what this file leaves out, if any.
    std::string Base;
    std::vector<Entry> Entries;
};
