#pragma once

#include "platform/engine/Component.h"
#include "platform/ports/INotifications.h"

#include <QDBusConnection>
#include <QDateTime>

#include <map>
#include <optional>

/// Sends each notification to the desktop's notification server when it is due, as long as the game runs.
class DBusNotifications : public Component, public INotifications
{
    Q_OBJECT

public:
    /// Without a bus, the session's is used, and is not touched until a notification is due.
    explicit DBusNotifications(std::optional<QDBusConnection> bus = {}) : _bus(std::move(bus)) {}

    void Initialize() override;
    void CreateChanel() override { _hasChannel = true; }
    void FireNotification(const Request& request) override;
    void ClearAllNotifications() override { _scheduled.clear(); }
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
    Routine WatchClock();
    void ShowWhatIsDue();
    void Show(const Request& request);

    std::optional<QDBusConnection> _bus;
    std::map<int, Scheduled> _scheduled;
    /// The links of the notifications that were shown, by the numbers that the server gave them.
    std::map<uint, QString> _links;
    bool _hasChannel = false;
    bool _hearsTaps = false;
};
