#pragma once

#include <QDateTime>

#include <map>
#include <optional>

/// One notification to be shown later.
struct Notification
{
    using Query = std::map<QString, QString>;

    enum class EnumTimeType
    {
        Seconds,
        Minutes,
        Hours,
        Days,
        Weeks,
        Months
    };

    /// The whole seconds from now until TargetTime.
    qint64 GetDelay() const;
    /// The seconds between repeats. Months have no fixed length, and give 0 as no unit does.
    qint64 GetRepeatTimeSpan() const;
    /// The link that a tap opens.
    QString Uri() const;
    Notification Clone() const { return *this; }
    QString ToString() const;

    int Id = 0;
    std::optional<Query> Data;
    QString Host = "notification";
    QString Title = "Insert title";
    QString Message = "Insert message";
    std::optional<EnumTimeType> RepeatIntervalType;
    int RepeatInterval = 0;
    QDateTime TargetTime;
};
