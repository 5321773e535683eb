#pragma once

#include <QDate>
#include <QStringList>

#include <concepts>

/// The contract of a holder of the daily puzzles.
template <class T>
concept IDailyData = requires(T daily)
{
    requires std::same_as<decltype(daily.DailyLevels), QStringList>;
};

/// The daily puzzles.
struct DailyData
{
    QStringList DailyLevels; ///< FENs by the day of the year; entry 0 is a filler.

    /// Whether the list reaches the date. The catalogue's list covers every date unless it could not be read.
    bool Covers(QDate date) const { return date.dayOfYear() < DailyLevels.size(); }
    /// Throws std::out_of_range when the list does not reach the date.
    QString GetDailyLevel(QDate date) const;
    /// Today's.
    QString GetCurrentLevel() const;
};

static_assert(IDailyData<DailyData>);
