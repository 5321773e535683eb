#include "platform/desktop/InstanceLock.h"

#include "platform/storage/Files.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace {

// A caller sends its link as one line, and is answered with an empty one.
constexpr qint64 MaxLineSize = 8192;
constexpr unsigned long RetryMilliseconds = 50;

[[noreturn]] void ThrowNotLockable(const QString& folder)
{
    throw std::runtime_error("cannot lock the data folder " + folder.toStdString() +
                             ": the disk may be full, or the folder read-only");
}

} // namespace

InstanceLock::InstanceLock(const QString& dataFolder)
    : _folder(dataFolder), _addressFile(dataFolder + "/instance.address"), _lock(dataFolder + "/instance.lock")
{
    // A lock is stale when its process has gone, never because of its age.
    _lock.setStaleLockTime(0);
}

InstanceLock::~InstanceLock()
{
    if (_lock.isLocked())
        QFile::remove(_addressFile);
}

bool InstanceLock::AcquireOrHandOver(const QString& link, std::chrono::milliseconds patience)
{
    // The other process may be starting and not listen yet, or ending and about to let go.
    for (const QDeadlineTimer deadline(patience); !deadline.hasExpired(); QThread::msleep(RetryMilliseconds)) {
        // Once more when the holder has gone, for it may have gone only now.
        if (_lock.tryLock() || (IsHolderGone() && _lock.tryLock())) {
            Listen();
            return true;
        }
        if (_lock.error() != QLockFile::LockFailedError || IsHolderGone())
            ThrowNotLockable(_folder);
        if (HandOver(link, deadline))
            return false;
    }
    throw std::runtime_error("another copy of the game has " + _folder.toStdString() + " and does not answer");
}

void InstanceLock::Listen()
{
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = _server.nextPendingConnection()) {
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            connect(caller, &QLocalSocket::readyRead, this, [this, caller] { Receive(*caller); });
        }
    });

    _server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server.listen("tavrin-" + QUuid::createUuid().toString(QUuid::Id128)) ||
        !Files::WriteAtomically(_addressFile, _server.fullServerName().toUtf8()))
        qWarning("Links will not reach this copy of the game while it runs");
}

void InstanceLock::Receive(QLocalSocket& caller)
{
    if (caller.bytesAvailable() > MaxLineSize) {
        caller.abort();
    } else if (caller.canReadLine()) {
        const QString link = QString::fromUtf8(caller.readLine().chopped(1));
        caller.write("\n");
        caller.disconnectFromServer();
        LinkHandedOver.Raise(link);
    }
}

bool InstanceLock::IsHolderGone() const
{
    // The lock of a process that has gone is taken away by a file of its own beside it, which a full disk or a
    // read-only folder refuses: then the lock stays, though nobody holds it.
    qint64 pid = 0;
    QString host;
    QString application;
    return _lock.getLockInfo(&pid, &host, &application) && host == QSysInfo::machineHostName() && pid > 0 &&
           kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool InstanceLock::HandOver(const QString& link, QDeadlineTimer deadline) const
{
    const auto address = Files::Read(_addressFile, MaxLineSize);
    if (!address)
        return false;

    QByteArray line = link.toUtf8();
    if (line.size() >= MaxLineSize || line.contains('\n'))
        line.clear();

    const auto timeLeft = [&deadline] { return static_cast<int>(deadline.remainingTime()); };
    QLocalSocket socket;
    socket.connectToServer(QString::fromUtf8(*address));
    return socket.waitForConnected(timeLeft()) && socket.write(line + '\n') > 0 && socket.waitForReadyRead(timeLeft());
}
