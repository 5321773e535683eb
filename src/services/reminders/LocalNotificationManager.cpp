#include "services/reminders/LocalNotificationManager.h"

#include "framework/base/DebugLogger.h"
#include "framework/base/ITextSource.h"
#include "framework/base/Signals.h"
#include "framework/device/SystemToolsWrapper.h"
#include "platform/ports/IClock.h"
#include "platform/ports/IRandom.h"
#include "services/reminders/NotificationsManager.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr double DelayAfterStart = 5;
constexpr double DelayAfterResume = 2;
constexpr int FirstApiLevelWithEmoji = 23;
// The ids for notifications that bring none.
constexpr int FirstRepeatingId = 10;
constexpr int FirstOneTimeId = 120;

/// Keycaps, then pictographs, flags and what modifies or joins them.
constexpr auto EmojiPattern = R"([0-9#*]\x{FE0F}?\x{20E3}|(?:[\x{1F000}-\x{1FAFF}\x{2300}-\x{23FF}\x{2600}-\x{27BF})"
                              R"(\x{2B00}-\x{2BFF}\x{E0020}-\x{E007F}]\x{FE0F}?\x{200D}?)+)";

struct Reminder
{
    int Id;
    /// The days until it first comes, and between its repeats.
    int Days;
    int Hour;
    const char* TitleKey;
    /// When there are several titles, the number of one is added to the key.
    int Titles;
    const char* MessageKey;
};

constexpr Reminder Reminders[] = {
    {100, 1, 13, "local_1_title_", 2, "local_1_message"},
    {101, 3, 18, "local_2_title", 1, "local_2_message"},
    {102, 5, 20, "local_3_title", 1, "local_3_message"},
};

QString DrawTitleKey(const Reminder& reminder)
{
    if (reminder.Titles == 1)
        return reminder.TitleKey;
    return reminder.TitleKey + QString::number(1 + Resolve<IRandom>().Integer(0, reminder.Titles));
}

void InternalCreateNotification(Notification notification)
{
    DebugLogger::Log("[Notification] InternalCreateNotification = " + notification.ToString());
    const bool lacksEmoji = SystemToolsWrapper::GetAndroidApiLevel() < FirstApiLevelWithEmoji;
    DebugLogger::Log(lacksEmoji ? "versionTrue" : "versionFalse");
    if (lacksEmoji) {
        const QRegularExpression emoji(EmojiPattern);
        notification.Title.remove(emoji);
        notification.Message.remove(emoji);
    }
    NotificationsManager::Instance().SendNotification(notification);
}

void InternalCreateNotifications(std::vector<Notification> list)
{
    std::ranges::sort(list, {}, &Notification::TargetTime);
    const QDateTime now = Resolve<IClock>().Now();
    int repeatingId = FirstRepeatingId;
    int oneTimeId = FirstOneTimeId;
    for (Notification& notification : list) {
        if (notification.TargetTime < now)
            continue;
        if (notification.Id == 0)
            notification.Id = notification.RepeatInterval > 0 ? repeatingId++ : oneTimeId++;
        InternalCreateNotification(notification);
    }
}

} // namespace

void LocalNotificationManager::Init()
{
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

void LocalNotificationManager::CreateDefaultNotifications()
{
    const QDate today = Resolve<IClock>().Today();
    _defaultNotifications.clear();
    for (const Reminder& reminder : Reminders) {
        _defaultNotifications.push_back({
            .Id = reminder.Id,
            .Time = QDateTime(today.addDays(reminder.Days), QTime(reminder.Hour, 0)),
            .RepeatInterval = reminder.Days,
            .TitleKey = DrawTitleKey(reminder),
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
    _waitAndCreateRoutine.Stop();
    _waitAndCreateRoutine = Invoke(delay, [this] { CreateNotifications(false); });
}

void LocalNotificationManager::CreateNotifications(bool onPause)
{
    CancelAll();

    const auto& texts = Resolve<ITextSource>();
    std::vector<Notification> list;
    for (const RemoteNotification& reminder : _defaultNotifications) {
        if (reminder.IsOnPause != onPause)
            continue;
        list.push_back({
            .Id = reminder.Id,
            .Data = reminder.Data,
            .Title = texts.GetString(reminder.TitleKey),
            .Message = texts.GetString(reminder.MessageKey),
            .RepeatIntervalType = Notification::EnumTimeType::Days,
            .RepeatInterval = reminder.RepeatInterval,
            .TargetTime = reminder.Time,
        });
    }
    InternalCreateNotifications(std::move(list));
}
