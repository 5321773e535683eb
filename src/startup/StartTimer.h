#pragma once

#include <QDateTime>

#include <chrono>

/// Times the start-up from the moment that it is made, and reports its steps to analytics.
class StartTimer
{
public:
    StartTimer();

    void ReportStep(const QString& step) const;
    /// Reports the whole seconds that the start-up took.
    void ReportFinish() const;

private:
    std::chrono::milliseconds Elapsed() const;
    /// The time so far, as "01:02.34".
    QString GetTimeProcess() const;

    QDateTime _startTime;
};
