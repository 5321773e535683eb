/*
 * Sends HEAD and GET requests through one path that applies the limits and calls the handler once
 * the reply has finished. Breaking a limit aborts the reply, which also ends in the finished
 * signal, so success and failure leave by the same lambda. The handler runs inside RunGuarded, and
 * the reply is deleted later by the event loop.
 */
#include "platform/desktop/QtHttpClient.h"

#include "platform/engine/FrameLoop.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

HttpResponse ResponseOf(QNetworkReply& reply, qint64 sizeLimit)
{
    // The size is checked again here, because the last data may arrive together with the end of
    // the reply. A failed response keeps its headers but gets no body.
    HttpResponse response{.Ok = reply.error() == QNetworkReply::NoError && reply.bytesAvailable() <= sizeLimit};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.Headers.insert(name.toLower(), value);
    if (response.Ok)
        response.Body = reply.readAll();
    return response;
}

} // namespace

void QtHttpClient::Head(const QUrl& url, Handler handler)
{
    Send("HEAD", url, std::move(handler));
}

void QtHttpClient::Get(const QUrl& url, Handler handler)
{
    Send("GET", url, std::move(handler));
}

void QtHttpClient::Send(const QByteArray& method, const QUrl& url, Handler handler)
{
    if (url.scheme() != "http" && url.scheme() != "https") {
        // Posted, so that the handler does not run before Send returns.
        QTimer::singleShot(0, this, [handler] { RunGuarded([&] { handler({}); }); });
        return;
    }

    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(_limits.Silence.count()));
    // Uncompressed, so that the announced length is the length of the body.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = method == "HEAD" ? Network().head(request) : Network().get(request);

    // The reply is the timer's context, so a reply deleted earlier takes the timer with it.
    QTimer::singleShot(_limits.Duration, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        // Aborting emits finished at once, so it waits until this readyRead signal has been
        // handled.
        if (reply->bytesAvailable() > _limits.BodySize)
            QTimer::singleShot(0, reply, &QNetworkReply::abort);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, handler] {
        reply->deleteLater();
        RunGuarded([&] { handler(ResponseOf(*reply, _limits.BodySize)); });
    });
}

QNetworkAccessManager& QtHttpClient::Network()
{
    // Made late: most runs never use the network.
    if (!_network)
        _network = new QNetworkAccessManager(this);
    return *_network;
}
