#pragma once

#include "platform/engine/Component.h"
#include "services/reminders/Notification.h"

#include <map>
#include <vector>

struct ApplicationPause;

/// The dates and the random choices of the reminders.
namespace LocalNotificationHelper {

/// Today at midnight, plus `days`, at `time` of that day; local time.
QDateTime GetDateTime(int days, QTime time);
/// 1 or 2: the number of one of two titles.
int GetRandomTitle();

} // namespace LocalNotificationHelper

/// Reminds the player to come back, with three repeating notifications whose times are fixed when start-up ends.
/// A pause clears them; the start and every resume schedule those that still lie ahead.
class LocalNotificationManager : public Component,
                                 public IInitializable,
                                 public SingleInstance<LocalNotificationManager>
{
public:
    /// What a notification's link leads to; the name of a value is the link's host.
    enum class CallbackType
    {
        none,
        notification,
        page
    };

    static QString NameOf(CallbackType type);

    /// The container's start-up hook. The container holds the one instance, and nothing is scheduled before Init.
    void Initialize() override {}
    void Init();
    void CancelAll();
    void CancelID(int id, bool repeat);

protected:
    void OnDestroy() override;

private:
    struct RemoteNotification
    {
        bool Enable = true;
        bool IsOnStart = true;
        /// Scheduled on a pause, instead of on the start and on a resume.
        bool IsOnPause = false;
        int Id = 0;
        QDateTime Time;
        /// Not set; only written to the log.
        QDateTime StartDate;
        /// In days.
        int RepeatInterval = 0;
        QString TitleKey;
        QString MessageKey;
        Notification::Query Data;

        QString ToString() const;
    };

    void CreateDefaultNotifications();
    void PauseApplication(const ApplicationPause& signal);
    void CreateNotificationsOnUnpause(double delay);
    Routine WaitAndCreate(double delay);
    void CreateNotifications(bool onPause);
    void InternalCreateNotifications(std::vector<Notification> list, bool withDelay);
    Routine CreateAndroidRoutine(std::vector<Notification> list, bool withDelay);
    static void InternalCreateNotification(Notification notification, const QDateTime& now);

    /// Keyed "local1" to "local3".
    std::map<QString, RemoteNotification> _defaultNotifications;
    RoutineHandle _creatingRoutine;
    RoutineHandle _waitAndCreateRoutine;
};
