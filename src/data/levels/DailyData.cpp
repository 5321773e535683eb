/*
 * Picks the puzzle by the day of the year, so 1 February takes entry 32.
 */
#include "data/levels/DailyData.h"

#include "platform/engine/Container.h"
#include "platform/ports/IClock.h"

QString DailyData::GetDailyLevel(QDate date) const
{
    if (!Covers(date))
        throw std::out_of_range("date");
    return DailyLevels[date.dayOfYear()];
}

QString DailyData::GetCurrentLevel() const
{
    return GetDailyLevel(Resolve<IClock>().Today());
}
