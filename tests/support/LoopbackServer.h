#pragma once

#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

/// A real HTTP server on the loopback interface, which runs while the test processes events.
class LoopbackServer : public QObject
{
public:
    struct Answer
    {
        QByteArray Body;
        /// Whole lines, without their line breaks. No header is added to them.
        QByteArrayList Headers = {"Content-Type: application/octet-stream"};
        int Status = 200;
        /// Keeps the connection open and says nothing.
        bool IsSilent = false;
    };

    LoopbackServer()
    {
        _server.listen(QHostAddress::LocalHost);
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(*socket); });
        });
    }

    /// Ends in a slash.
    QString Address() const { return QString("http://127.0.0.1:%1/").arg(_server.serverPort()); }

    /// By path, as in "/data/levels/Levels.bin". Any other path is not found.
    QMap<QByteArray, Answer> Files;
    /// As in "HEAD /data/levels/Levels.bin".
    QByteArrayList Requests;

private:
    void Serve(QTcpSocket& socket)
    {
        if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
            return;
        const QByteArrayList words = socket.readAll().split(' ');
        Requests += words[0] + ' ' + words[1];

        const Answer answer = Files.value(words[1], {.Status = 404});
        if (answer.IsSilent)
            return;
        QByteArrayList lines{"HTTP/1.1 " + QByteArray::number(answer.Status) + " Status", "Connection: close"};
        lines += answer.Headers;
        socket.write(lines.join("\r\n") + "\r\n\r\n" + (words[0] == "HEAD" ? QByteArray() : answer.Body));
        socket.disconnectFromHost();
    }

    QTcpServer _server;
};
