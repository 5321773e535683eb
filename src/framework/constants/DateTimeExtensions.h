#pragma once

#include <QDateTime>

namespace DateTimeExtensions {

/// The smallest date, which stands for "never".
inline QDateTime MinValue()
{
    return {QDate(1, 1, 1), QTime(0, 0), Qt::UTC};
}

/// The number of days from the last `startOfWeek` to `date`: 0 to 6.
inline int StartOfWeek(QDate date, Qt::DayOfWeek startOfWeek)
{
    constexpr int DaysInWeek = 7;
    return (date.dayOfWeek() - startOfWeek + DaysInWeek) % DaysInWeek;
}

} // namespace DateTimeExtensions
