#pragma once

#include <QFile>
#include <QRegularExpression>

/// What the process holds in memory now, as the system counts it.
inline double ResidentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    constexpr double KilobytesInAMegabyte = 1024;
    return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status.readAll()).captured(1).toDouble() /
           KilobytesInAMegabyte;
}
