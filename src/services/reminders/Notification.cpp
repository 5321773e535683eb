/*
 * Works out what the system needs to know of a notification: its delay and repeat in seconds, and
 * the link behind it. The units come from one table, and the link takes its scheme from
 * NotificationsManager, so that must be set before a link is built.
 */
#include "services/reminders/Notification.h"

#include "platform/ports/IClock.h"
#include "services/reminders/NotificationsManager.h"

#include <array>
#include <chrono>

namespace {

struct TimeUnit
{
    const char* Name;
    std::chrono::seconds Length;
};

/// In the order of EnumTimeType.
constexpr std::array<TimeUnit, 6> TimeUnits{{
    {"Seconds", std::chrono::seconds(1)},
    {"Minutes", std::chrono::minutes(1)},
    {"Hours", std::chrono::hours(1)},
    {"Days", std::chrono::days(1)},
    {"Weeks", std::chrono::weeks(1)},
    {"Months", {}},
}};

// The enum value is the index, so a new unit needs its row at the same place.
const TimeUnit& UnitOf(Notification::EnumTimeType type)
{
    return TimeUnits.at(static_cast<std::size_t>(type));
}

} // namespace

qint64 Notification::GetDelay() const
{
    // Negative once TargetTime has passed.
    return Resolve<IClock>().Now().secsTo(TargetTime);
}

qint64 Notification::GetRepeatTimeSpan() const
{
    // Three days give 3 * 86400 = 259200.
    return RepeatIntervalType ? RepeatInterval * UnitOf(*RepeatIntervalType).Length.count() : 0;
}

QString Notification::Uri() const
{
    QString uri = NotificationsManager::Instance().Scheme() + "://" + Host;
    if (!Data)
        return uri;

    // The map sorts the pairs by key, so equal data gives equal links.
    QStringList pairs;
    for (const auto& [key, value] : *Data)
        pairs += key + '=' + value;
    return uri + '?' + pairs.join('&');
}

QString Notification::ToString() const
{
    QString text = QString("[Notification] Fire time : %1; Title : %2; Message : %3\n")
                       .arg(TargetTime.toString("yyyy:MM:dd HH:mm"), Title, Message);
    if (RepeatIntervalType)
        text += QString("Repetition : %1 %2\n").arg(RepeatInterval).arg(UnitOf(*RepeatIntervalType).Name);
    return text + "Uri : " + Uri();
}
