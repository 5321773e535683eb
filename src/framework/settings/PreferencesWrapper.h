#pragma once

#include <QDateTime>
#include <QStringList>

#include <map>

/// The preferences store with the game's own encodings. A missing key reads as empty, 0, false or the smallest date.
class PreferencesWrapper
{
public:
    static bool Exists(const QString& key);
    /// Deletes every key of the store.
    static void Clear();

    static QString GetString(const QString& key);
    static void SetString(const QString& key, const QString& value);
    static int GetInt(const QString& key);
    static void SetInt(const QString& key, int value);
    /// Adds one to a counter, which stops at the largest integer.
    static void Increment(const QString& key);
    static float GetFloat(const QString& key);
    static void SetFloat(const QString& key, float value);

    /// Stored as the text "1" or "0".
    static bool GetBool(const QString& key);
    static void SetBool(const QString& key, bool value);
    /// Stored as ISO 8601 text, to the second. The general form of the device's language is read too.
    static QDateTime GetDateTime(const QString& key);
    static void SetDateTime(const QString& key, const QDateTime& value);
    /// Stored with a line feed after each element. Empty elements are lost.
    static QStringList GetStringList(const QString& key);
    static void SetStringList(const QString& key, const QStringList& value);
    /// Stored as a JSON object.
    static std::map<int, int> GetDicInt(const QString& key);
    static void SetDicInt(const QString& key, const std::map<int, int>& value);
};
