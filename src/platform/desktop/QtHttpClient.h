/*
 * Declares an HTTP client whose requests share one set of limits and one network manager.
 */
#pragma once

#include "platform/ports/IHttpClient.h"

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

/// HTTP and HTTPS through Qt Network, with verified certificates. A request that breaks a limit fails.
class QtHttpClient : public QObject, public IHttpClient
{
public:
    struct Limits
    {
        // The longest pause without any progress; data that arrives starts it anew.
        std::chrono::milliseconds Silence = std::chrono::seconds(15);
        // The longest time for the whole request, however steadily data arrives.
        std::chrono::milliseconds Duration = std::chrono::minutes(2);
        // In bytes. A body of exactly this size is still accepted.
        qint64 BodySize = 16 * 1024 * 1024;
    };

    QtHttpClient() = default;
    explicit QtHttpClient(const Limits& limits) : _limits(limits) {}

    void Head(const QUrl& url, Handler handler) override;
    void Get(const QUrl& url, Handler handler) override;

private:
    void Send(const QByteArray& method, const QUrl& url, Handler handler);
    QNetworkAccessManager& Network();

    Limits _limits;
    QNetworkAccessManager* _network = nullptr;
};
