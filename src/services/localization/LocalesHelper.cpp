/*
 * Holds the tables of the game's languages and fits any locale code to one of them. The three
 * tables name the same codes, so a new language needs an entry in each. The first two share their
 * order, while the order of supportedLocales decides which region GetLockitLocale prefers.
 */
#include "services/localization/LocalesHelper.h"

namespace LocalesHelper {
namespace {

using enum Locales;

// A search by value stops at the first row, so ENGLISH leads to "en-US" and CHINE to "zh-Hans".
// Moving rows changes which region is picked.
constexpr Language AllLanguages[] = {
    {"en-US", ENGLISH},  {"en-CA", ENGLISH},   {"en-GB", ENGLISH}, {"en-AU", ENGLISH}, {"fr-FR", FRENCH},
    {"fr-CA", FRENCH},   {"de-DE", GERMANY},   {"es", SPANISH},    {"es-MX", SPANISH}, {"pt-PT", PORTUGAL},
    {"pt-BR", PORTUGAL}, {"it", ITALIAN},      {"uk-UA", UKRAIN},  {"pl", POLAND},     {"ru", RUSSIAN},
    {"tr", TURKISH},     {"kk-KZ", KAZAHSTAN}, {"zh-Hans", CHINE}, {"zh-Hant", CHINE}, {"ko", KOREYA},
    {"ja-JP", JAPANES},  {"th", THAI},         {"vi", VIETNAM},    {"ar", ARRABIAN},
};

constexpr LanguageName AllNames[] = {
    {"en-US", "English - United States"},
    {"en-CA", "English - Canada"},
    {"en-GB", "English - Great Britain"},
    {"en-AU", "English - Australia"},
    {"fr-FR", "Français"},
    {"fr-CA", "Français - Canada"},
    {"de-DE", "Deutsch"},
    {"es", "Español - Amerika"},
    {"es-MX", "Español - México"},
    {"pt-PT", "Português - Portugal"},
    {"pt-BR", "Português - Brasil"},
    {"it", "Italiano"},
    {"uk-UA", "Українська мова"},
    {"pl", "Język polski"},
    {"ru", "Русский язык"},
    {"tr", "Türk Dili"},
    {"kk-KZ", "Қазақ тілі"},
    {"zh-Hans", "简体中文"},
    {"zh-Hant", "中國傳統的"},
    {"ko", "한국인"},
    {"ja-JP", "日本語"},
    {"th", "ภาษาไทย"},
    {"vi", "ngôn ngữ tiếng Việt"},
    {"ar", "عربي"},
};

/// In the order in which a language's regions stand in for one another.
constexpr const char* supportedLocales[] = {
    "en-US", "ru", "en-CA", "en-GB", "en-AU",   "uk-UA",   "fr-FR", "fr-CA", "es", "es-MX", "de-DE", "pt-PT",
    "pt-BR", "it", "ja-JP", "tr",    "zh-Hans", "zh-Hant", "ko",    "th",    "vi", "pl",    "ar",    "kk-KZ",
};

} // namespace

std::span<const Language> LocalesMap()
{
    return AllLanguages;
}

std::span<const LanguageName> LocalesNameMap()
{
    return AllNames;
}

QString GetLockitLocale(QString code)
{
    // The tables are written with hyphens, so "pt_BR" has to become "pt-BR" before it is compared.
    code.replace('_', '-');
    if (std::ranges::any_of(supportedLocales, [&](const char* supported) { return code == supported; }))
        return code;

    // Drops one part at a time from the end, so the closest match wins: "zh-Hant-TW" becomes
    // "zh-Hant" and stops there, while "de-AT" becomes "de" and finds "de-DE".
    while (code.contains('-')) {
        code.truncate(code.lastIndexOf('-'));
        for (const char* supported : supportedLocales) {
            if (QLatin1String(supported).startsWith(code))
                return supported;
        }
    }
    return DefaultLocale;
}

} // namespace LocalesHelper
