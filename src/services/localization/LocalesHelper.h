#pragma once

#include <QString>

#include <span>

/// The languages of the game.
namespace LocalesHelper {

constexpr const char* DefaultLocale = "en-US";
constexpr qsizetype LanguageCodeLength = 2;

/// The regions of a language share one value.
enum class Locales
{
    ENGLISH,
    RUSSIAN,
    UKRAIN,
    KAZAHSTAN,
    FRENCH,
    SPANISH,
    GERMANY,
    PORTUGAL,
    ITALIAN,
    JAPANES,
    TURKISH,
    CHINE,
    KOREYA,
    THAI,
    VIETNAM,
    POLAND,
    ARRABIAN
};

struct Language
{
    const char* Code;
    Locales Locale;
};

struct LanguageName
{
    const char* Code;
    /// What the language calls itself, in UTF-8.
    const char* Name;
};

/// In the order of the language list. A language's first code stands for its value.
std::span<const Language> LocalesMap();
/// The name of each code, in the same order.
std::span<const LanguageName> LocalesNameMap();

/// The supported code that comes closest: "pt_AO" gives "pt-PT". US English when none does.
QString GetLockitLocale(QString code);

} // namespace LocalesHelper
