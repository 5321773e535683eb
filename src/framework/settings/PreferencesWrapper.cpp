/*
 * Turns the game's values into the strings, integers and floats that the preferences store takes,
 * and back. Bools, dates, lists and maps all pass through GetString and SetString, so each such
 * pair must agree on its text format. Unreadable text yields a fallback value instead of an error.
 */
#include "framework/settings/PreferencesWrapper.h"

#include "framework/constants/Helpers.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"

// Tells a missing key from a stored 0 or empty text, which the getters cannot. The badges count as
// unseen by this test.
bool PreferencesWrapper::Exists(const QString& key)
{
    return Preferences::Instance().HasKey(key);
}

void PreferencesWrapper::Clear()
{
    Preferences::Instance().DeleteAll();
}

QString PreferencesWrapper::GetString(const QString& key)
{
    return Preferences::Instance().GetString(key);
}

void PreferencesWrapper::SetString(const QString& key, const QString& value)
{
    Preferences::Instance().SetString(key, value);
}

int PreferencesWrapper::GetInt(const QString& key)
{
    return Preferences::Instance().GetInt(key);
}

void PreferencesWrapper::SetInt(const QString& key, int value)
{
    Preferences::Instance().SetInt(key, value);
}

// A missing counter reads as 0, so its first increment stores 1.
void PreferencesWrapper::Increment(const QString& key)
{
    // The largest count stays: wrapped round to a negative one, a launch count would read as the first launch.
    if (const int count = GetInt(key); count < std::numeric_limits<int>::max())
        SetInt(key, count + 1);
}

float PreferencesWrapper::GetFloat(const QString& key)
{
    return Preferences::Instance().GetFloat(key);
}

void PreferencesWrapper::SetFloat(const QString& key, float value)
{
    Preferences::Instance().SetFloat(key, value);
}

bool PreferencesWrapper::GetBool(const QString& key)
{
    // Any text but exactly "1" is false, "true" included.
    return GetString(key) == "1";
}

void PreferencesWrapper::SetBool(const QString& key, bool value)
{
    SetString(key, value ? "1" : "0");
}

QDateTime PreferencesWrapper::GetDateTime(const QString& key)
{
    return Helpers::TryParseDateTime(GetString(key), /*isMinValue=*/true);
}

void PreferencesWrapper::SetDateTime(const QString& key, const QDateTime& value)
{
    // Converted to UTC first, and fractions of a second are dropped: 14:30:05.700 at UTC+2 is
    // stored with the time 12:30:05Z.
    SetString(key, value.toUTC().toString(Qt::ISODate));
}

QStringList PreferencesWrapper::GetStringList(const QString& key)
{
    // The line feed after the last element would otherwise add an empty one. An element that
    // itself contains a line feed comes back as two.
    return GetString(key).split('\n', Qt::SkipEmptyParts);
}

void PreferencesWrapper::SetStringList(const QString& key, const QStringList& value)
{
    SetString(key, value.isEmpty() ? QString() : value.join('\n') + '\n');
}

std::map<int, int> PreferencesWrapper::GetDicInt(const QString& key)
{
    const auto object = Json::Parse(GetString(key).toUtf8());
    if (!object || !object->is_object())
        return {};

    std::map<int, int> map;
    for (const auto& member : object->items()) {
        bool isNumber = false;
        // A failed toInt returns 0, so without isNumber a stray name would land under 0.
        // {"2":5,"x":7} reads as 2 to 5 alone.
        const int name = QString::fromStdString(member.key()).toInt(&isNumber);
        if (const auto value = Json::As<int>(member.value()); value && isNumber)
            map[name] = *value;
    }
    return map;
}

// Replaces the whole stored map, so to change one entry a caller must read the map, alter it and
// write it all back.
void PreferencesWrapper::SetDicInt(const QString& key, const std::map<int, int>& value)
{
    Json::Value object = Json::Value::object();
    for (const auto& [name, number] : value)
        object[std::to_string(name)] = number;
    SetString(key, QString::fromUtf8(Json::Dump(object)));
}
