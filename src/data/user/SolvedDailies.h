#pragma once

#include <QDate>
#include <QList>

#include <optional>

/// The days whose puzzle was solved.
struct SolvedDailies
{
    /// The day of the year plus the year. Days of different years share an id.
    QList<int> Ids;
    /// The year times 1000 plus the day of the year. Decides where present; older files have only ids.
    std::optional<QList<int>> Dates;

    bool Contains(QDate date) const;
    /// Answers whether the day is new.
    bool Add(QDate date, QDate today);
};
