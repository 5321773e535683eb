/*
 * Stands between the reminders and the system's notification port, and holds back what is sent
 * until a channel is open. Initialize opens it at once or asks for the permission first, and then
 * the answer decides. The flag that OpenChannel sets guards sending and cancelling by id.
 */
#include "services/reminders/NotificationsManager.h"

#include "framework/settings/PreferencesWrapper.h"
#include "platform/ports/IDevice.h"
#include "platform/ports/INotifications.h"
#include "services/reminders/Notification.h"

#include <QCoreApplication>

namespace {
constexpr auto PermissionAskedKey = "local_notification_permission_asked";
} // namespace

// The port is kept by reference, so it must be bound before the first use of Instance() and
// outlive this object.
NotificationsManager::NotificationsManager() : _androidPushManager(Resolve<INotifications>())
{
    _androidPushManager.Initialize();
}

void NotificationsManager::Initialize(const QString& scheme)
{
    _scheme = scheme;

    auto& device = Resolve<IDevice>();
    const bool mustAsk = device.Capabilities().AsksNotificationPermission &&
                         !PreferencesWrapper::GetBool(PermissionAskedKey) &&
                         !device.HasPermission(Permission::PostNotifications);
    // Also reached when an earlier run has asked and was refused: the channel then opens without a
    // new question.
    if (!mustAsk) {
        OpenChannel();
        return;
    }
    device.RequestPermission(Permission::PostNotifications, {this, &NotificationsManager::OnPermissionAnswer});
    // Stored without waiting for the answer, so a run that ends before it does not lead to a
    // second question.
    PreferencesWrapper::SetBool(PermissionAskedKey, true);
}

void NotificationsManager::OnPermissionAnswer(bool isGranted)
{
    if (isGranted)
        OpenChannel();
    // Raised after the channel is open, so a listener can send at once when the permission was
    // granted.
    OnPermission.Raise(isGranted);
}

void NotificationsManager::OpenChannel()
{
    _androidPushManager.CreateChanel();
    _isInited = true;
}

void NotificationsManager::SendNotification(const Notification& notification)
{
    // Dropped, not queued: the caller has to send it again once the channel is open.
    if (!_isInited)
        return;
    _androidPushManager.FireNotification({
        .Title = notification.Title,
        .Message = notification.Message,
        .DelaySeconds = notification.GetDelay(),
        .Id = notification.Id,
        .Activity = QCoreApplication::applicationName(),
        .RepeatSeconds = notification.GetRepeatTimeSpan(),
        .Link = notification.Uri(),
    });
}

void NotificationsManager::ClearAll()
{
    // Needs no open channel, so clearing works even while the permission is awaited.
    _androidPushManager.ClearAllNotifications();
}

void NotificationsManager::CancelID(int id, bool repeat)
{
    if (!_isInited)
        return;
    if (repeat)
        _androidPushManager.CancelRepeatingNotification(id);
    else
        _androidPushManager.CancelNotification(id);
}

bool NotificationsManager::IsNotificationsAllowed() const
{
    return _androidPushManager.IsNotificationEnabled();
}
