#include "data/user/SolvedDailies.h"

namespace {

constexpr int YearFactor = 1000;

int IdOf(QDate date)
{
    return date.dayOfYear() + date.year();
}

int StampOf(QDate date)
{
    return date.year() * YearFactor + date.dayOfYear();
}

/// An id does not tell its year. It is taken for the days of this year and the last that have counted as solved so far.
QList<int> DatesOf(const QList<int>& ids, QDate today)
{
    QList<int> dates;
    for (QDate day(today.year() - 1, 1, 1); day <= today; day = day.addDays(1)) {
        if (ids.contains(IdOf(day)))
            dates.append(StampOf(day));
    }
    return dates;
}

} // namespace

bool SolvedDailies::Contains(QDate date) const
{
    return Dates ? Dates->contains(StampOf(date)) : Ids.contains(IdOf(date));
}

bool SolvedDailies::Add(QDate date, QDate today)
{
    if (Contains(date))
        return false;
    if (!Dates)
        Dates = DatesOf(Ids, today);
    Dates->append(StampOf(date));
    if (!Ids.contains(IdOf(date)))
        Ids.append(IdOf(date));
    return true;
}
