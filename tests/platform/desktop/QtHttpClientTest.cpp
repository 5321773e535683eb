/*
 * Checks that the client accepts an https server only if its certificate is trusted, and that it
 * refuses a file address. Server and client share one event loop, which CanGet keeps running until
 * the response arrives. Trust is changed through Qt's default SSL configuration between two
 * requests to the same server.
 */
#include "platform/desktop/QtHttpClient.h"

#include "support/SelfSignedCertificate.h"
#include "support/SourcePath.h"

#include <QScopeGuard>
#include <QSslServer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool CanGet(const QUrl& url)
{
    QtHttpClient client;
    std::optional<bool> isOk;
    client.Get(url, {&client, [&](const HttpResponse& response) { isOk = response.Ok; }});
    EXPECT_TRUE(QTest::qWaitFor([&] { return isOk.has_value(); }, 30'000));
    // False for a failed response and also for none within 30 seconds, though the latter fails the
    // test as well.
    return isOk == true;
}

} // namespace

TEST(QtHttpClient, SpeaksOnlyToAServerWhoseCertificateIsTrusted)
{
    const SelfSignedCertificate certificate;
    QSslServer server;
    server.setSslConfiguration(certificate.ServerConfiguration());
    // No port is given, so the system picks a free one, and the address below has to ask for it.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead,
                         [socket] { socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"); });
    });
    const QUrl url(QString("https://127.0.0.1:%1/").arg(server.serverPort()));

    EXPECT_FALSE(CanGet(url));

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The guard holds a copy made before the certificate is added and puts it back however the
    // test ends, so that later tests do not inherit the trust.
    const auto restore = qScopeGuard([before = trusting] { QSslConfiguration::setDefaultConfiguration(before); });
    trusting.setCaCertificates({certificate.Certificate()});
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_TRUE(CanGet(url));
}

TEST(QtHttpClient, DoesNotReadLocalFiles)
{
    EXPECT_FALSE(CanGet(QUrl::fromLocalFile(SourcePath("CMakeLists.txt"))));
}
