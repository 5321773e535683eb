#pragma once

#include "platform/engine/Callback.h"

#include <QByteArray>
#include <QMap>

#include <optional>

class QUrl;

struct HttpResponse
{
    /// `name` is in lower case.
    std::optional<QByteArray> Header(const QByteArray& name) const
    {
        return Headers.contains(name) ? std::optional(Headers[name]) : std::nullopt;
    }

    /// The whole answer arrived, and its status is no error.
    bool Ok = false;
    /// By their names in lower case. Empty when no server answered.
    QMap<QByteArray, QByteArray> Headers;
    QByteArray Body;
};

/// Web requests. Each is answered once, later, on the main thread.
class IHttpClient
{
public:
    using Handler = Callback<const HttpResponse&>;

    virtual ~IHttpClient() = default;
    virtual void Head(const QUrl& url, Handler handler) = 0;
    virtual void Get(const QUrl& url, Handler handler) = 0;
};
