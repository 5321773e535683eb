#pragma once

#include <QString>

struct NewLockitInfo;
struct OneLanguageLockitInfo;

/// The table's text for a key, else the key. `locale` counts only for a table that does not name its own.
QString LookUp(const OneLanguageLockitInfo& table, const QString& key, const QString& locale);

/// The text in this locale, else in another of the same language, else in US English, else the key.
QString LookUp(const NewLockitInfo& table, const QString& key, QString locale);
