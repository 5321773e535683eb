#pragma once

#include "platform/engine/Component.h"
#include "services/reminders/Notification.h"

#include <vector>

struct ApplicationPause;

/// Reminds the player to come back, with three repeating notifications whose times are fixed when start-up ends.
/// A pause clears them; the start and every resume schedule those that still lie ahead.
class LocalNotificationManager : public Component, public SingleInstance<LocalNotificationManager>
{
public:
    void Init();
    void CancelAll();
    void CancelID(int id, bool repeat);

private:
    struct RemoteNotification
    {
        int Id = 0;
        /// Scheduled on a pause, instead of on the start and on a resume.
        bool IsOnPause = false;
        QDateTime Time;
        /// In days.
        int RepeatInterval = 0;
        QString TitleKey;
        QString MessageKey;
        Notification::Query Data;
    };

    void CreateDefaultNotifications();
    void PauseApplication(const ApplicationPause& signal);
    void CreateNotificationsOnUnpause(double delay);
    void CreateNotifications(bool onPause);

    std::vector<RemoteNotification> _defaultNotifications;
    RoutineHandle _waitAndCreateRoutine;
};
