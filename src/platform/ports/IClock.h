#pragma once

#include <QDateTime>

/// The wall clock and the calendar. Game time is the frame loop's.
class IClock
{
public:
    virtual ~IClock() = default;

    /// The local date and time.
    virtual QDateTime Now() const = 0;

    QDateTime UtcNow() const { return Now().toUTC(); }
    QDate Today() const { return Now().date(); }
};
