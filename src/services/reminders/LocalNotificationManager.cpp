/*
 * Turns a fixed table of reminders into notifications for the system. Init builds them with
 * absolute times and starts a wait, after which CreateNotifications clears what is scheduled,
 * picks the entries meant for that moment and passes them on to be sorted by time and sent from a
 * routine. Later pause signals reuse the same times: a pause goes straight to CreateNotifications,
 * a resume waits first. One handle holds the wait and another the sending, and each routine is
 * stopped before its handle is replaced.
 */
#include "services/reminders/LocalNotificationManager.h"

#include "framework/base/DebugLogger.h"
#include "framework/base/ITextSource.h"
#include "framework/base/RoutineManager.h"
#include "framework/base/Signals.h"
#include "platform/ports/IClock.h"
#include "platform/ports/IDevice.h"
#include "platform/ports/IRandom.h"
#include "services/reminders/NotificationsManager.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <ranges>

namespace {

// Both delays are in seconds.
constexpr double DelayAfterStart = 5;
constexpr double DelayAfterResume = 2;
// The ids for notifications that bring none.
constexpr int FirstRepeatingId = 10;
// Repeating ids count up from 10 and one-time ids from 120, so the fixed ids 100 to 102 stay free
// for up to 90 repeating notifications without an id (10 to 99).
constexpr int FirstOneTimeId = 120;
constexpr int TitleCount = 2;

/// Keycaps, then pictographs, flags and what modifies or joins them.
constexpr auto EmojiPattern = R"([0-9#*]\x{FE0F}?\x{20E3}|(?:[\x{1F000}-\x{1FAFF}\x{2300}-\x{23FF}\x{2600}-\x{27BF})"
                              R"(\x{2B00}-\x{2BFF}\x{E0020}-\x{E007F}]\x{FE0F}?\x{200D}?)+)";

struct Reminder
{
    const char* Key;
    // Must not be 0, which CreateAndroidRoutine takes for a missing id and replaces.
    int Id;
    /// The days until it first comes, and between its repeats.
    int Days;
    // From 0 to 23, in local time; QTime is invalid beyond that.
    int Hour;
    const char* TitleKey;
    /// Whether one of two titles is drawn, whose number is added to the key.
    bool DrawsTitle;
    const char* MessageKey;
};

// If Init runs on a Monday, these first come on Tuesday at 13:00, Thursday at 18:00 and Saturday
// at 20:00, then repeat every 1, 3 and 5 days.
constexpr Reminder Reminders[] = {
    {"local1", 100, 1, 13, "local_1_title_", true, "local_1_message"},
    {"local2", 101, 3, 18, "local_2_title", false, "local_2_message"},
    {"local3", 102, 5, 20, "local_3_title", false, "local_3_message"},
};

QString Text(bool value)
{
    return value ? "True" : "False";
}

} // namespace

QDateTime LocalNotificationHelper::GetDateTime(int days, QTime time)
{
    return QDateTime(Resolve<IClock>().Today().addDays(days), time);
}

int LocalNotificationHelper::GetRandomTitle()
{
    return 1 + Resolve<IRandom>().Integer(0, TitleCount);
}

// The array must follow the order of CallbackType, as the value is its index; at() throws for a
// value beyond the last name.
QString LocalNotificationManager::NameOf(CallbackType type)
{
    constexpr std::array Names{"none", "notification", "page"};
    return Names.at(static_cast<std::size_t>(type));
}

QString LocalNotificationManager::RemoteNotification::ToString() const
{
    // Each arg call fills the lowest markers still left: the id takes %1, the three texts %2 to
    // %4, the interval %5. The second string counts from %1 again.
    return QString("Key = %1\nEnable = %2\nTime = %3\nStartDate = %4\nRepeatInterval = %5\n")
               .arg(Id)
               .arg(Text(Enable), Time.toString(), StartDate.toString())
               .arg(RepeatInterval) +
           QString("IsOnStart = %1\nIsOnPause = %2").arg(Text(IsOnStart), Text(IsOnPause));
}

void LocalNotificationManager::Init()
{
    // Comes first, since it sets the scheme that the links are built from and, unless a permission
    // must be asked for, opens the channel without which nothing is sent.
    NotificationsManager::Instance().Initialize(NotificationsManager::DefaultScheme);
    CancelAll();
    CreateDefaultNotifications();
    CreateNotificationsOnUnpause(DelayAfterStart);
    SignalBus::Instance().Subscribe<ApplicationPause>(this, &LocalNotificationManager::PauseApplication);
}

void LocalNotificationManager::CancelAll()
{
    NotificationsManager::Instance().ClearAll();
}

void LocalNotificationManager::CancelID(int id, bool repeat)
{
    NotificationsManager::Instance().CancelID(id, repeat);
}

void LocalNotificationManager::OnDestroy()
{
    // The routines run on the shared runner, which outlives this manager; they touch it.
    RoutineManager::StopRoutineStatic(_waitAndCreateRoutine);
    RoutineManager::StopRoutineStatic(_creatingRoutine);
}

void LocalNotificationManager::CreateDefaultNotifications()
{
    // emplace keeps an entry that already has the key, so old entries must go for new times and
    // titles to take hold.
    _defaultNotifications.clear();
    for (const Reminder& reminder : Reminders) {
        // A draw of 2 gives "local_1_title_2". The title stays the same until the entries are
        // built again.
        const QString titleKey = reminder.DrawsTitle
                                     ? reminder.TitleKey + QString::number(LocalNotificationHelper::GetRandomTitle())
                                     : QString(reminder.TitleKey);
        _defaultNotifications.emplace(
            reminder.Key, RemoteNotification{
                              .Id = reminder.Id,
                              .Time = LocalNotificationHelper::GetDateTime(reminder.Days, QTime(reminder.Hour, 0)),
                              .RepeatInterval = reminder.Days,
                              .TitleKey = titleKey,
                              .MessageKey = reminder.MessageKey,
                          });
    }
}

void LocalNotificationManager::PauseApplication(const ApplicationPause& signal)
{
    if (signal.PauseStatus)
        CreateNotifications(true);
    else
        CreateNotificationsOnUnpause(DelayAfterResume);
}

void LocalNotificationManager::CreateNotificationsOnUnpause(double delay)
{
    if (_defaultNotifications.empty())
        CreateDefaultNotifications();
    // A second resume within the delay restarts the wait, so that only one scheduling follows.
    RoutineManager::StopRoutineStatic(_waitAndCreateRoutine);
    _waitAndCreateRoutine = RoutineManager::StartRoutineStatic(WaitAndCreate(delay));
}

Routine LocalNotificationManager::WaitAndCreate(double delay)
{
    co_await Seconds(delay);
    CreateNotifications(false);
}

void LocalNotificationManager::CreateNotifications(bool onPause)
{
    if (_defaultNotifications.empty())
        CreateDefaultNotifications();
    // Comes before the new list is sent, so that no reminder from an earlier pass stays beside its
    // successor.
    CancelAll();

    const auto& texts = Resolve<ITextSource>();
    std::vector<Notification> list;
    for (const RemoteNotification& reminder : _defaultNotifications | std::views::values) {
        // The default entries all leave IsOnPause false, so with onPause true the list stays empty
        // and only the clearing above has an effect.
        if (reminder.IsOnPause != onPause)
            continue;
        list.push_back({
            .Id = reminder.Id,
            .Data = reminder.Data,
            .Host = NameOf(CallbackType::notification),
            .Title = texts.GetString(reminder.TitleKey),
            .Message = texts.GetString(reminder.MessageKey),
            .RepeatIntervalType = Notification::EnumTimeType::Days,
            .RepeatInterval = reminder.RepeatInterval,
            .TargetTime = reminder.Time,
        });
    }
    InternalCreateNotifications(std::move(list), false);
}

void LocalNotificationManager::InternalCreateNotifications(std::vector<Notification> list, bool withDelay)
{
    // Ids for entries without one are given out in this order, the earliest first; entries with
    // equal times keep their order in the list.
    std::ranges::stable_sort(list, {}, &Notification::TargetTime);
    RoutineManager::StopRoutineStatic(_creatingRoutine);
    _creatingRoutine = RoutineManager::StartRoutineStatic(CreateAndroidRoutine(std::move(list), withDelay));
}

// The list is taken by value because a routine can go on after its caller has returned, when a
// reference would dangle.
Routine LocalNotificationManager::CreateAndroidRoutine(std::vector<Notification> list, bool withDelay)
{
    const QDateTime now = Resolve<IClock>().Now();
    int repeatingId = FirstRepeatingId;
    int oneTimeId = FirstOneTimeId;
    for (Notification& notification : list) {
        // The times are not moved forward: if the game stays open past tomorrow 13:00, the next
        // resume leaves "local1" out and still schedules the other two.
        if (notification.TargetTime < now)
            continue;
        if (notification.Id == 0)
            notification.Id = notification.RepeatInterval > 0 ? repeatingId++ : oneTimeId++;
        InternalCreateNotification(notification, now);
        // Spreads the work over frames, one notification in each.
        if (withDelay)
            co_await NextFrame();
    }
}

// Takes its own copy, so that removing the emoji leaves the caller's notification as it was.
void LocalNotificationManager::InternalCreateNotification(Notification notification, const QDateTime& now)
{
    if (notification.TargetTime < now)
        return;
    DebugLogger::Log("[Notification] InternalCreateNotification = " + notification.ToString());
    const bool lacksEmoji = !Resolve<IDevice>().Capabilities().ShowsEmojiInNotifications;
    DebugLogger::Log("version" + Text(lacksEmoji));
    if (lacksEmoji) {
        // A plain digit stays: "7" is removed only when the keycap mark follows it, with or
        // without a variation selector between them.
        const QRegularExpression emoji(EmojiPattern);
        notification.Title.remove(emoji);
        notification.Message.remove(emoji);
    }
    NotificationsManager::Instance().SendNotification(notification);
}
