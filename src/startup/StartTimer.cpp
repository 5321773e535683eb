/*
 * Measures from the clock port's time at construction. Each report reads the clock anew, so copies
 * of a timer agree.
 */
#include "startup/StartTimer.h"

#include "platform/ports/IClock.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>

using namespace std::chrono_literals;

StartTimer::StartTimer() : _startTime(Resolve<IClock>().Now()) {}

void StartTimer::ReportStep(const QString& step) const
{
    AnalyticsManager::Instance().InitAppStep(step, GetTimeProcess());
}

void StartTimer::ReportFinish() const
{
    // The division drops the fraction: 2999 ms is reported as 2.
    AnalyticsManager::Instance().FinishInitApp(static_cast<int>(Elapsed() / 1s));
}

std::chrono::milliseconds StartTimer::Elapsed() const
{
    // The clock may have been put back meanwhile.
    return std::max(std::chrono::milliseconds(_startTime.msecsTo(Resolve<IClock>().Now())), 0ms);
}

QString StartTimer::GetTimeProcess() const
{
    const auto twoDigits = [](qint64 number) { return QString::number(number).rightJustified(2, '0'); };
    const auto time = Elapsed();
    // Each remainder is cut to whole units: 62345 ms gives 1, 2 and 34, so "01:02.34". Whole hours
    // drop out.
    return twoDigits(time % 1h / 1min) + ':' + twoDigits(time % 1min / 1s) + '.' + twoDigits(time % 1s / 10ms);
}
