/*
 * Holds reminders in memory and sends them over D-Bus when a timer finds them due.
 * FireNotification stores an entry, ShowWhatIsDue checks the entries at each tick, and Show sends
 * the call and files the link under the number in the server's reply. A tap comes back with that
 * number, and OnActionInvoked raises the link. Initialize starts the timer, and CreateChanel must
 * come before anything can be scheduled.
 */
#include "platform/desktop/DBusNotifications.h"

#include "platform/ports/IClock.h"
#include "platform/ports/ILinks.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

constexpr auto Service = "org.freedesktop.Notifications";
constexpr auto ObjectPath = "/org/freedesktop/Notifications";
constexpr uint ReplacesNothing = 0;
constexpr int ServersOwnTimeout = -1;

QDBusMessage NotifyCall(const INotifications::Request& request)
{
    QVariantMap hints{
        {"desktop-entry", request.Activity}, {"suppress-sound", request.IsSilent}, {"resident", !request.ClosesOnTap}};
    if (!request.Picture.isEmpty())
        hints["image-path"] = request.Picture;
    if (!request.Sound.isEmpty())
        hints["sound-name"] = request.Sound;

    // A server may read the body as markup.
    const QString body = QString(request.Message).replace('&', "&amp;").replace('<', "&lt;");
    // Actions are pairs of key and label; "default" is the one that a click on the notification
    // itself invokes.
    const QStringList actions{"default", request.Title};
    return QDBusMessage::createMethodCall(Service, ObjectPath, Service, "Notify")
           << request.Activity << ReplacesNothing << request.Activity << request.Title << body << actions << hints
           << ServersOwnTimeout;
}

} // namespace

DBusNotifications::DBusNotifications(std::optional<QDBusConnection> bus, std::chrono::milliseconds checkInterval)
    : _bus(std::move(bus))
{
    _watch.setInterval(checkInterval);
}

void DBusNotifications::Initialize()
{
    _watch.callOnTimeout(this, &DBusNotifications::ShowWhatIsDue);
    _watch.start();
}

void DBusNotifications::FireNotification(const Request& request)
{
    // Without a channel the request is dropped. A request with an id already in use replaces the
    // earlier entry and its due time.
    if (_hasChannel)
        _scheduled[request.Id] = {request, Resolve<IClock>().UtcNow().addSecs(request.DelaySeconds)};
}

void DBusNotifications::ClearAllNotifications()
{
    // Closes what was shown and leaves _scheduled alone, so pending reminders still come.
    for (const auto& [serverId, link] : std::exchange(_links, {}))
        Bus().send(QDBusMessage::createMethodCall(Service, ObjectPath, Service, "CloseNotification") << serverId);
}

// A repeat due at second 100 with a period of 60, first seen at 250, is shown once and moves by
// (150 / 60 + 1) * 60 = 180 to 280, which is past now.
void DBusNotifications::ShowWhatIsDue()
{
    const QDateTime now = Resolve<IClock>().UtcNow();
    for (auto& [id, entry] : _scheduled) {
        if (entry.Due > now)
            continue;
        Show(entry.What);
        // Repeats that were missed are not made up for.
        if (const qint64 period = entry.What.RepeatSeconds; period > 0)
            entry.Due = entry.Due.addSecs((entry.Due.secsTo(now) / period + 1) * period);
    }
    // Repeats have moved past now, so just the one-time entries are still due and are removed.
    std::erase_if(_scheduled, [&now](const auto& each) { return each.second.Due <= now; });
}

void DBusNotifications::Show(const Request& request)
{
    if (!_hearsTaps)
        _hearsTaps = Bus().connect(Service, ObjectPath, Service, "ActionInvoked", this, SLOT(OnActionInvoked(uint)));

    auto* call = new QDBusPendingCallWatcher(Bus().asyncCall(NotifyCall(request)), this);
    // The link is captured by value, since ShowWhatIsDue may have erased the request by the time
    // the reply comes.
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call, link = request.Link] {
        if (const QDBusPendingReply<uint> reply = *call; reply.isValid())
            _links[reply.value()] = link;
        else
            qWarning("A reminder was not shown: %s", qUtf8Printable(reply.error().message()));
        call->deleteLater();
    });
}

void DBusNotifications::OnActionInvoked(uint serverId)
{
    // Numbers that are not in _links are ignored, as the signal can also concern other programs'
    // notifications.
    if (const auto link = _links.extract(serverId))
        Resolve<ILinks>().LinkActivated.Raise(link.mapped());
}

#include "moc_DBusNotifications.cpp"
