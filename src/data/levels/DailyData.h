#pragma once

#include <QDate>
#include <QStringList>

/// The daily puzzles.
struct DailyData
{
    QStringList DailyLevels; ///< FENs by the day of the year; entry 0 is a filler.

    /// Throws std::out_of_range when the list does not reach the date. The catalogue's list covers every date.
    QString GetDailyLevel(QDate date) const;
    /// Today's.
    QString GetCurrentLevel() const;
};
