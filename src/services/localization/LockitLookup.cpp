/*
 * Finds the text for a key in either kind of table, and falls back step by step until only the key
 * is left. An empty text counts as a missing one throughout.
 */
#include "services/localization/LockitLookup.h"

#include "data/files/Lockit.h"
#include "framework/base/DebugLogger.h"
#include "services/localization/LocalesHelper.h"

namespace {

// Shorter codes, such as "ru", have no region to drop. This also ends the loop in LookUp once two
// letters are left.
constexpr qsizetype ShortestRegionalCode = 4;

/// Qt joins Arabic letters and sets them right to left as it draws, so only the translators' marks have to go.
QString ForDisplay(QString text, const QString& locale)
{
    return locale == "ar" ? text.remove("[[[").remove("]]]") : text;
}

// Among several matches the table's order decides.
QString FirstText(const NewLockitInfo::Translations& texts, auto matchesLocale)
{
    const auto found = std::ranges::find_if(texts, matchesLocale, &std::pair<QString, QString>::first);
    return found == texts.end() ? QString() : found->second;
}

QString NotFound(const QString& table, const QString& key)
{
    DebugLogger::LogWarning(table + " key = " + key + " not found");
    return key;
}

} // namespace

QString LookUp(const OneLanguageLockitInfo& table, const QString& key, const QString& locale)
{
    const QString text = table.m_dict.value(key);
    if (text.isEmpty())
        return NotFound("OneLanguageLockitInfo", key);
    return ForDisplay(text, table.locale.isNull() ? locale : table.locale);
}

QString LookUp(const NewLockitInfo& table, const QString& key, QString locale)
{
    const NewLockitInfo::Translations texts = table.m_dict.value(key);
    locale.replace('_', '-');

    QString text = FirstText(texts, [&](const QString& each) { return each == locale; });
    while (text.isEmpty() && locale.size() >= ShortestRegionalCode) {
        // "pt-AO" becomes "pt" and takes the first text whose code starts with that. A code
        // without a hyphen is cut to its first two letters.
        locale.truncate(locale.contains('-') ? locale.lastIndexOf('-') : LocalesHelper::LanguageCodeLength);
        text = FirstText(texts, [&](const QString& each) { return each.startsWith(locale); });
    }
    // By now "ar-EG" may have been cut to "ar", which is how ForDisplay knows to remove the marks.
    if (!text.isEmpty())
        return ForDisplay(text, locale);

    text = FirstText(texts, [](const QString& each) { return each == LocalesHelper::DefaultLocale; });
    return text.isEmpty() ? NotFound("NewLockitInfo", key) : text;
}
