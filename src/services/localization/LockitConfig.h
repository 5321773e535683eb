#pragma once

#include <QUrl>

#include <vector>

/// The flag of one locale code.
struct LockitHelper
{
    QString Lokit;
    /// A file of the assets folder.
    QString Map;
};

/// The flags of the language list, as the resource "LockitConfig" gives them.
class LockitConfig
{
public:
    /// The resource. Without it, or where it cannot be read, the list shows no flags.
    static LockitConfig Load();

    /// The flag of exactly this locale code, or an empty address.
    QUrl GetTexture(const QString& code) const;

    std::vector<LockitHelper> LokitsMap;
};
