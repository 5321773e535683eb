#pragma once

#include <QString>

/// While it lives, a signal that kills the process first appends a JSON line to a file. There is one at a time.
class CrashTrap
{
public:
    explicit CrashTrap(const QString& path);
    CrashTrap(const CrashTrap&) = delete;
    CrashTrap& operator=(const CrashTrap&) = delete;
    ~CrashTrap();

private:
    QByteArray _path;
};
