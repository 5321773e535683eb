#pragma once

#include "platform/engine/Container.h"
#include "platform/engine/Event.h"

class INotifications;
struct Notification;

/// Hands notifications to the system, once it has the player's permission or has asked for it before.
class NotificationsManager : public QObject
{
public:
    static constexpr auto DefaultScheme = "orlendo";

    static NotificationsManager& Instance() { return Container::Current().Shared<NotificationsManager>(); }
    NotificationsManager();

    /// Where the system wants a permission, the first run asks for it, and sends nothing until it is granted.
    void Initialize(const QString& scheme);
    const QString& Scheme() const { return _scheme; }

    void SendNotification(const Notification& notification);
    void ClearAll();
    void CancelID(int id, bool repeat);
    bool IsNotificationsAllowed() const;

    Event<bool> OnPermission;

private:
    void OpenChannel();
    void OnPermissionAnswer(bool isGranted);

    INotifications& _androidPushManager;
    QString _scheme = DefaultScheme;
    bool _isInited = false;
};
