#pragma once

#include "data/files/Serializer.h"

#include <QHash>
#include <QList>

/// The texts of one language: "localization_{0}.bin".
struct OneLanguageLockitInfo
{
    QString m_lang;
    QHash<QString, QString> m_dict; ///< By key.
    QString locale;                 ///< The locale that the table answers for; null until that is known.

    bool operator==(const OneLanguageLockitInfo&) const = default;
};

/// The texts of all languages: "localization.bin".
struct NewLockitInfo
{
    /// Locale codes with their texts, in the order of the file.
    using Translations = QList<std::pair<QString, QString>>;

    QHash<QString, Translations> m_dict; ///< By key.

    bool operator==(const NewLockitInfo&) const = default;
};

template <>
struct NrbfFormat<OneLanguageLockitInfo>
{
    static Nrbf::Value Write(Nrbf::Graph& graph, const OneLanguageLockitInfo& table);
    static OneLanguageLockitInfo Read(const Nrbf::Value& root);
};

template <>
struct NrbfFormat<NewLockitInfo>
{
    static Nrbf::Value Write(Nrbf::Graph& graph, const NewLockitInfo& table);
    static NewLockitInfo Read(const Nrbf::Value& root);
};
