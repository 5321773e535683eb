#pragma once

#include "platform/ports/IClock.h"

/// A clock that moves only when told to. It starts at noon on Wednesday 15 May 2024, local time.
class FakeClock : public IClock
{
public:
    QDateTime Now() const override { return _start.addMSecs(qRound64(_elapsed * 1000)); }

    void Set(const QDateTime& now)
    {
        _start = now;
        _elapsed = 0;
    }
    void Advance(double seconds) { _elapsed += seconds; }
    void AdvanceDays(int days) { _start = _start.addDays(days); }

private:
    QDateTime _start{QDate(2024, 5, 15), QTime(12, 0)};
    double _elapsed = 0;
};
