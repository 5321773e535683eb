#pragma once

#include "platform/engine/Event.h"

#include <QLocalServer>
#include <QLockFile>

class QDeadlineTimer;

/// Keeps a data folder to one process. A later launch hands its link to the process that has the folder.
class InstanceLock : public QObject
{
public:
    explicit InstanceLock(const QString& dataFolder);
    ~InstanceLock() override;

    /// True when this process now has the folder; false when another has it, and has taken the link.
    /// Throws std::runtime_error when the other neither answers nor lets go, or when the folder takes no lock.
    bool AcquireOrHandOver(const QString& link, std::chrono::milliseconds patience = std::chrono::seconds(10));

    /// The game was launched again. The link is empty when that launch had none.
    Event<const QString&> LinkHandedOver;

private:
    void Listen();
    void Receive(QLocalSocket& caller);
    /// Whether the lock was left by a process of this machine that has gone.
    bool IsHolderGone() const;
    bool HandOver(const QString& link, QDeadlineTimer deadline) const;

    QString _folder;
    /// Holds the name of the socket, which cannot lie in the folder itself: a socket's path must be short.
    QString _addressFile;
    QLockFile _lock;
    QLocalServer _server;
};
