#include "services/localization/LocalesHelper.h"

namespace LocalesHelper {
namespace {

using enum Locales;

constexpr Language AllLanguages[] = {
    {"en-US", ENGLISH, "English - United States"},
    {"en-CA", ENGLISH, "English - Canada"},
    {"en-GB", ENGLISH, "English - Great Britain"},
    {"en-AU", ENGLISH, "English - Australia"},
    {"fr-FR", FRENCH, "Français"},
    {"fr-CA", FRENCH, "Français - Canada"},
    {"de-DE", GERMANY, "Deutsch"},
    {"es", SPANISH, "Español - Amerika"},
    {"es-MX", SPANISH, "Español - México"},
    {"pt-PT", PORTUGAL, "Português - Portugal"},
    {"pt-BR", PORTUGAL, "Português - Brasil"},
    {"it", ITALIAN, "Italiano"},
    {"uk-UA", UKRAIN, "Українська мова"},
    {"pl", POLAND, "Język polski"},
    {"ru", RUSSIAN, "Русский язык"},
    {"tr", TURKISH, "Türk Dili"},
    {"kk-KZ", KAZAHSTAN, "Қазақ тілі"},
    {"zh-Hans", CHINE, "简体中文"},
    {"zh-Hant", CHINE, "中國傳統的"},
    {"ko", KOREYA, "한국인"},
    {"ja-JP", JAPANES, "日本語"},
    {"th", THAI, "ภาษาไทย"},
    {"vi", VIETNAM, "ngôn ngữ tiếng Việt"},
    {"ar", ARRABIAN, "عربي"},
};

/// In the order in which a language's regions stand in for one another.
constexpr const char* SupportedLocales[] = {
    "en-US", "ru", "en-CA", "en-GB", "en-AU",   "uk-UA",   "fr-FR", "fr-CA", "es", "es-MX", "de-DE", "pt-PT",
    "pt-BR", "it", "ja-JP", "tr",    "zh-Hans", "zh-Hant", "ko",    "th",    "vi", "pl",    "ar",    "kk-KZ",
};

} // namespace

std::span<const Language> LocalesMap()
{
    return AllLanguages;
}

QString GetLockitLocale(QString code)
{
    code.replace('_', '-');
    if (std::ranges::any_of(SupportedLocales, [&](const char* supported) { return code == supported; }))
        return code;

    while (code.contains('-')) {
        code.truncate(code.lastIndexOf('-'));
        for (const char* supported : SupportedLocales) {
            if (QLatin1String(supported).startsWith(code))
                return supported;
        }
    }
    return DefaultLocale;
}

} // namespace LocalesHelper
