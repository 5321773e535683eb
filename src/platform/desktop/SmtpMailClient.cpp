/*
 * Sends plain-text mail over SMTP with libcurl, one thread per message. Send checks the addresses,
 * composes the text on the caller's thread and starts a delivery, which blocks in Deliver until
 * libcurl is done. The result is queued back to this object's thread, where the delivery is
 * removed and the callback told. The settings and the time limit are read from the worker threads,
 * so they must not change while a delivery runs.
 */
#include "platform/desktop/SmtpMailClient.h"

#include "platform/engine/Container.h"
#include "platform/ports/IClock.h"

#include <QBuffer>
#include <QUrl>

#include <curl/curl.h>

namespace {

constexpr qsizetype BodyLineLength = 76;
constexpr qsizetype LongestPlainSubject = 900;
/// So many characters fit one encoded word, whichever they are.
constexpr qsizetype CharactersInWord = 11;

/// One header's value, whatever the text holds.
QByteArray EncodeSubject(const QString& subject)
{
    const QString line = subject.simplified();
    // Besides anything outside printable ASCII, a literal "=?" forces encoding, since a reader
    // could take it for the start of an encoded word.
    if (line.size() <= LongestPlainSubject && !line.contains(QRegularExpression(R"([^ -~]|=\?)")))
        return line.toLatin1();

    // Cut by code points, so that no surrogate pair is split between words. Eleven characters of
    // at most four bytes are 44 bytes, or 60 in base64; with the 12 characters around them a word
    // has 72, within the 75 that the mail standard allows.
    const std::u32string characters = line.toStdU32String();
    QByteArrayList words;
    for (std::size_t at = 0; at < characters.size(); at += CharactersInWord)
        words += "=?UTF-8?B?" + QString::fromStdU32String(characters.substr(at, CharactersInWord)).toUtf8().toBase64() +
                 "?=";
    return words.join("\r\n ");
}

QByteArray Compose(const IMailClient::Message& message)
{
    QByteArrayList lines{
        "Date: " + Resolve<IClock>().UtcNow().toString(Qt::RFC2822Date).toLatin1(),
        "From: " + message.From.toLatin1(),
        "Sender: " + message.From.toLatin1(),
        "To: " + message.To.toLatin1(),
        "Subject: " + EncodeSubject(message.Subject),
        "MIME-Version: 1.0",
        "Content-Type: text/plain; charset=UTF-8",
        "Content-Transfer-Encoding: base64",
        "",
    };
    // Line breaks become CRLF before the encoding, because base64 hides them from the transfer.
    const QByteArray body = message.Body.toUtf8().replace('\n', "\r\n").toBase64();
    for (qsizetype at = 0; at < body.size(); at += BodyLineLength)
        lines += body.mid(at, BodyLineLength);
    return lines.join("\r\n") + "\r\n";
}

// At the end of the buffer this returns 0, which tells libcurl that the message is complete.
std::size_t ReadText(char* into, std::size_t size, std::size_t count, void* text)
{
    const std::size_t bytes = size * count;
    return static_cast<std::size_t>(static_cast<QBuffer*>(text)->read(into, static_cast<qint64>(bytes)));
}

// libcurl calls this during the transfer, and a result other than 0 aborts it. That is how a stop
// request reaches a blocked delivery.
int ShouldAbort(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

void SetServer(CURL* curl, const Configuration& settings)
{
    QUrl server("smtp:");
    server.setHost(settings.MailServer);
    server.setPort(settings.MailPort);
    curl_easy_setopt(curl, CURLOPT_URL, server.toEncoded().constData());
    // TLS is required: if the server does not offer it, the transfer fails instead of going on in
    // plain text.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!settings.MailCertificates.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, qUtf8Printable(settings.MailCertificates));
        // Cleared so that only the given file decides, without libcurl's default certificate
        // directory.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    if (!settings.MailAccount.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, qUtf8Printable(settings.MailAccount));
        curl_easy_setopt(curl, CURLOPT_PASSWORD, qUtf8Printable(settings.MailPassword));
    }
}

} // namespace

void SmtpMailClient::Send(const Message& message, Callback<bool> done)
{
    // libcurl must be set up before a second thread uses it.
    static const bool isCurlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!isCurlReady || _settings.MailServer.isEmpty() || !IsAddress(message.From) || !IsAddress(message.To)) {
        done(false);
        return;
    }

    // The iterator is used again in finish, so it must stay valid while other deliveries come and
    // go.
    const auto delivery = _deliveries.insert(_deliveries.end(), {.Done = std::move(done)});
    const auto finish = [this, delivery](const QString& failure) {
        if (!failure.isEmpty())
            qWarning("The mail was not sent: %s", qUtf8Printable(failure));
        // Copied first, because erasing destroys the stored callback. Erasing also joins the
        // thread, which has nothing left to do but return after queueing this call.
        const Callback<bool> tell = delivery->Done;
        _deliveries.erase(delivery);
        tell(failure.isEmpty());
    };
    // Compose runs while the capture is made, so the clock is resolved on the caller's thread and
    // not on the new one.
    delivery->Thread = std::jthread([this, finish, message, text = Compose(message)](const std::stop_token& stop) {
        const QString failure = Deliver(message, text, stop);
        QMetaObject::invokeMethod(
            this, [finish, failure] { finish(failure); }, Qt::QueuedConnection);
    });
}

QString SmtpMailClient::Deliver(const Message& message, QByteArray text, std::stop_token stop) const
{
    QBuffer source(&text);
    source.open(QIODevice::ReadOnly);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, qUtf8Printable(message.To)), curl_slist_free_all);
    // Declared after the buffer and the recipients, so the session is cleaned up before them.
    // libcurl copies the strings it is given, but keeps only pointers to the list, the buffer and
    // the stop token.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> session(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = session.get();

    SetServer(curl, _settings);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, qUtf8Printable(message.From));
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadText);
    curl_easy_setopt(curl, CURLOPT_READDATA, &source);

    // Keeps libcurl from using signals for its timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(_timeLimit.count()));
    // The farewell comes after the transfer, and would otherwise wait two minutes for its answer.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>(std::chrono::ceil<std::chrono::seconds>(_timeLimit).count()));
    // The progress function is called only when NOPROGRESS is off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);

    const CURLcode result = curl_easy_perform(curl);
    return result == CURLE_OK ? QString() : curl_easy_strerror(result);
}
