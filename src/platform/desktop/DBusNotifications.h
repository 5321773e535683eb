#pragma once

#include "platform/engine/Component.h"
#include "platform/ports/INotifications.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QTimer>

#include <map>
#include <optional>

/// Sends each notification to the desktop's notification server when it is due, as long as the game runs.
/// What is scheduled outlasts a pause: a minimised game is the one that has a player to call back.
class DBusNotifications : public Component, public INotifications
{
    Q_OBJECT

public:
    /// Without a bus, the session's is used, and is not touched until a notification is due.
    explicit DBusNotifications(std::optional<QDBusConnection> bus = {},
                               std::chrono::milliseconds checkInterval = std::chrono::seconds(10));

    void Initialize() override;
    void CreateChanel() override { _hasChannel = true; }
    void FireNotification(const Request& request) override;
    void ClearAllNotifications() override;
    void CancelNotification(int id) override { _scheduled.erase(id); }
    void CancelRepeatingNotification(int id) override { _scheduled.erase(id); }
    bool IsNotificationEnabled() const override { return Bus().isConnected(); }

private Q_SLOTS:
    void OnActionInvoked(uint serverId);

private:
    struct Scheduled
    {
        Request What;
        QDateTime Due;
    };

    QDBusConnection Bus() const { return _bus ? *_bus : QDBusConnection::sessionBus(); }
    void ShowWhatIsDue();
    void Show(const Request& request);

    std::optional<QDBusConnection> _bus;
    /// Looks at the clock again and again, since one long wait would not count the time that the computer sleeps.
    QTimer _watch;
    std::map<int, Scheduled> _scheduled;
    /// The links of the notifications that were shown, by the numbers that the server gave them.
    std::map<uint, QString> _links;
    bool _hasChannel = false;
    bool _hearsTaps = false;
};
