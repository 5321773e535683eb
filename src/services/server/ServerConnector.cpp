/*
 * Downloads level and language files in two steps that run through callbacks. The HEAD answer is
 * compared with the date of the copy at hand, and only a newer or undated file leads to the GET.
 * The handler is called once a whole file has arrived, with its bytes and date; when offline, up
 * to date or after a failed download it is not called, so callers must not wait for it.
 */
#include "services/server/ServerConnector.h"

#include "data/files/AppPath.h"
#include "framework/base/DebugLogger.h"
#include "framework/device/InternetReachabilityController.h"
#include "framework/settings/AppSettings.h"
#include "platform/ports/IClock.h"
#include "platform/ports/IHttpClient.h"

namespace {

constexpr const char* LevelsFolder = "data/levels/";
constexpr const char* LockitFolder = "data/lockit/Lockit/";
constexpr const char* BinaryContentType = "application/octet-stream";

/// In UTC. A date that is missing or unreadable counts as now.
QDateTime LastModified(const HttpResponse& response)
{
    // Qt's reader of this format knows offsets, but not the one zone name that HTTP uses.
    const QString text = QString::fromLatin1(response.Header("last-modified").value_or("")).replace("GMT", "+0000");
    const QDateTime date = QDateTime::fromString(text, Qt::RFC2822Date);
    return date.isValid() ? date.toUTC() : Resolve<IClock>().UtcNow();
}

bool IsCached(const HttpResponse& head, const QDateTime& since)
{
    // Equal dates count as cached. The header is checked by itself because LastModified would turn
    // a missing one into now.
    return since.isValid() && head.Header("last-modified") && LastModified(head) <= since;
}

bool IsWholeBinary(const HttpResponse& response)
{
    // Guards against a download that was cut off: 4200 bytes under a stated length of 5000 are
    // refused. Without a stated length, the body's own size stands in and the check passes.
    const QByteArray length = QByteArray::number(response.Body.size());
    return response.Ok && response.Header("content-type") == QByteArray(BinaryContentType) &&
           response.Header("content-length").value_or(length) == length;
}

} // namespace

void ServerConnector::GetLevelInfo(const QString& fileName, bool force, Handler handler, const QDateTime& lastTime)
{
    // An invalid date makes IsCached false, and so forces the download.
    RequestForBinaryResponse(LevelsFolder + fileName, force ? QDateTime() : lastTime, handler);
}

void ServerConnector::GetOneLangLockit(const QString& fileName, bool force, Handler handler)
{
    const QString targetFile = LockitFolder + fileName;
    DebugLogger::Log("GetOneLangLockit: " + targetFile);
    // Each language has its own date: one date for all would let the download of one language hide an update of
    // another.
    RequestForBinaryResponse(targetFile, force ? QDateTime() : AppSettings::LockitFileDate(fileName), handler);
}

void ServerConnector::RequestForBinaryResponse(const QString& targetFile, const QDateTime& since,
                                               const Handler& handler)
{
    if (AppPath::Host().isEmpty() || !InternetReachabilityController::IsAvalible())
        return;

    const QUrl url(AppPath::Host() + targetFile);
    // Copies the url, the handler and the date, since the answer can come after this call has
    // returned. No headers at all means that there was no usable answer, and nothing more is
    // requested.
    const auto onHead = [=, this](const HttpResponse& head) {
        if (IsCached(head, since))
            DebugLogger::Log("File BIN: " + targetFile + "is Cached");
        else if (!head.Headers.isEmpty())
            SendDirectServerRequestForBinaryResponse(url, handler);
    };
    Resolve<IHttpClient>().Head(url, {this, onHead});
}

void ServerConnector::SendDirectServerRequestForBinaryResponse(const QUrl& url, const Handler& handler)
{
    const auto onBody = [handler](const HttpResponse& response) {
        if (IsWholeBinary(response))
            handler(response.Body, LastModified(response));
    };
    Resolve<IHttpClient>().Get(url, {this, onBody});
}
