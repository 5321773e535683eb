#include "platform/desktop/InstanceLock.h"

#include "platform/storage/Files.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QUuid>

#include <stdexcept>

namespace {

// A caller sends its link as one line, and is answered with an empty one.
constexpr qint64 MaxLineSize = 8192;
constexpr unsigned long RetryMilliseconds = 50;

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
        if (_lock.tryLock()) {
            Listen();
            return true;
        }
        if (_lock.error() != QLockFile::LockFailedError)
            throw std::runtime_error("cannot lock the data folder " + _folder.toStdString() +
                                     ": the disk may be full, or the folder read-only");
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
