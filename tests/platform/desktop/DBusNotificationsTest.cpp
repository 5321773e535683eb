/*
 * Sends notifications over a private D-Bus session to a small server in the same process and
 * checks what arrives, when, and what a tap brings back. The server starts the daemon and opens
 * two named connections, one for itself and one for the game, so that calls really cross the bus.
 * Due times follow the harness's clock, which jumps by hours, while delivery needs real time, so
 * each jump is followed by a wait.
 */
#include "platform/desktop/DBusNotifications.h"

#include "platform/ports/ILinks.h"
#include "support/GameHarness.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

constexpr auto Service = "org.freedesktop.Notifications";
constexpr auto ObjectPath = "/org/freedesktop/Notifications";
constexpr int Hour = 3600;

/// A notification server on a bus of its own. It numbers the notifications from 1.
class NotificationServer : public QDBusVirtualObject
{
public:
    NotificationServer()
    {
        // The daemon stays in the foreground, so it remains a child that can be stopped later, and
        // it prints its address as the first line of output. That line must be read before either
        // connection can open.
        _daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        _daemon.waitForReadyRead();
        const QString address = _daemon.readLine().trimmed();
        QDBusConnection::connectToBus(address, "game");
        QDBusConnection bus = QDBusConnection::connectToBus(address, "server");
        // The object is registered before the name is claimed, so nobody can find the service
        // while it has nothing to answer with.
        EXPECT_TRUE(bus.registerVirtualObject(ObjectPath, this) && bus.registerService(Service));
    }

    ~NotificationServer() override
    {
        // The object leaves the bus before it is destroyed, and both connections close before the
        // daemon stops.
        QDBusConnection("server").unregisterObject(ObjectPath);
        QDBusConnection::disconnectFromBus("server");
        QDBusConnection::disconnectFromBus("game");
        _daemon.terminate();
        _daemon.waitForFinished();
    }

    QString introspect(const QString& /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        if (message.member() == "CloseNotification" && message.signature() == "u") {
            Closed += message.arguments()[0].toUInt();
            return true;
        }
        if (message.member() != "Notify" || message.signature() != "susssasa{sv}i")
            return false;
        // Arguments 3 and 4 of the call are the title and the text.
        Shown += message.arguments()[3].toString() + ": " + message.arguments()[4].toString();
        // The id is the length of the list after the addition, so the first notification gets 1.
        return bus.send(message.createReply(static_cast<uint>(Shown.size())));
    }

    static void Tap(uint id)
    {
        // "default" is the action for a tap on the notification itself.
        QDBusConnection("server").send(QDBusMessage::createSignal(ObjectPath, Service, "ActionInvoked")
                                       << id << "default");
    }

    QStringList Shown;
    QList<uint> Closed;

private:
    QProcess _daemon;
};

TEST(DBusNotifications, WhatIsDueReachesTheServerEvenInAPauseAndATapOpensItsLink)
{
    // Declared before the game, so the server is destroyed after it and the bus outlives the
    // game's use of it.
    NotificationServer server;
    GameHarness game;
    game.StartEngine();
    auto& notifications =
        Container::Current().Bind<DBusNotifications>(QDBusConnection("game"), std::chrono::milliseconds(1));
    QStringList links;
    Resolve<ILinks>().LinkActivated.Subscribe(&server, [&](const QString& link) { links += link; });
    const auto passHoursUntilShown = [&](int hours, int count) {
        game.Clock.Advance(hours * Hour);
        // The count is the total shown since the start, not the number of new ones.
        game.WaitInRealTime([&] { return server.Shown.size() >= count; });
    };

    notifications.Initialize();
    notifications.CreateChanel();
    notifications.FireNotification({.Title = "Daily",
                                    .Message = "a<b",
                                    .DelaySeconds = Hour,
                                    .Id = 1,
                                    .RepeatSeconds = 24 * Hour,
                                    .Link = "x://y?"});
    notifications.FireNotification({.Title = "Cancelled", .DelaySeconds = Hour, .Id = 2});
    notifications.FireNotification({.Title = "Once", .Message = "c", .DelaySeconds = 2 * Hour, .Id = 3});
    notifications.CancelNotification(2);

    passHoursUntilShown(1, 1);
    passHoursUntilShown(1, 2);
    // No notification has the number 99, so this tap must open nothing and the list below holds
    // one link.
    NotificationServer::Tap(99);
    NotificationServer::Tap(1);
    game.WaitInRealTime([&] { return !links.isEmpty(); });
    EXPECT_EQ(links, QStringList{"x://y?"});

    game.Pause();
    // Five repeats fall due in these 120 hours, at hours 25, 49, 73, 97 and 121, but the jump
    // shows just one for all of them.
    passHoursUntilShown(5 * 24, 3);
    // Clearing removes what is on the screen but keeps the schedule, so the daily one appears
    // again a day later.
    notifications.ClearAllNotifications();
    passHoursUntilShown(24, 4);
    // The less-than sign arrives escaped, as a server may read the text as markup.
    EXPECT_EQ(server.Shown, (QStringList{"Daily: a&lt;b", "Once: c", "Daily: a&lt;b", "Daily: a&lt;b"}));
    // This is the server's number 2, the notification titled Once, and not the cancelled one with
    // Id 2, which was never shown.
    EXPECT_TRUE(server.Closed.contains(2));
}

} // namespace
