/*
 * Tests the download of data files with the real HTTP client and a local server. Fetch puts one
 * answer on the server, asks the connector for it and waits until the client has no open request.
 * It then returns the date that came with the body, or nothing if no body was handed over.
 */
#include "services/server/ServerConnector.h"

#include "platform/desktop/QtHttpClient.h"
#include "services/ServicesRoom.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {

// The mixed case is deliberate: HTTP header names are compared without regard to case.
const QByteArray Binary = "content-TYPE: application/octet-stream";
const QByteArray Dated = "Last-Modified: Wed, 01 May 2024 10:00:00 GMT";
// The same moment as in the header above.
const QDateTime ServerDate(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);

/// The real client, which also knows when nothing more will come.
class WatchedHttpClient : public QtHttpClient
{
public:
    using QtHttpClient::QtHttpClient;

    void Head(const QUrl& url, Handler handler) override { QtHttpClient::Head(url, Watched(handler)); }
    void Get(const QUrl& url, Handler handler) override { QtHttpClient::Get(url, Watched(handler)); }

    int Open = 0;

private:
    // Counts a request as open until its handler has returned. If the handler of a HEAD starts a
    // GET, the count goes 1, 2, 1, 0 and does not touch zero between the two, so a wait for zero
    // covers both.
    Handler Watched(const Handler& handler)
    {
        ++Open;
        return {this, [this, handler](const HttpResponse& response) {
                    handler(response);
                    --Open;
                }};
    }
};

class ServerConnectorTest : public testing::Test
{
protected:
    void Start(const QtHttpClient::Limits& limits = {})
    {
        Game.Options.Settings.DataServer = Server.Address();
        // Must be set before the engine starts, which is when the ports are bound. The limits are
        // captured by value because the harness keeps this function after Start has returned.
        Game.BindPorts = [limits](Container& container) { container.Bind<WatchedHttpClient, IHttpClient>(limits); };
        Game.StartEngine();
        Container::Current().Start();
    }

    /// The date of the body, if one was handed over.
    std::optional<QDateTime> Fetch(const LoopbackServer::Answer& answer, const QDateTime& since = {},
                                   bool force = false)
    {
        Server.Files["/data/levels/daily.bin"] = answer;
        Server.Requests.clear();
        std::optional<QDateTime> delivered;
        const auto onBody = [&](const QByteArray& body, const QDateTime& date) {
            EXPECT_EQ(body, answer.Body);
            delivered = date;
        };
        // The callback writes to local variables, so Fetch must not return before the last request
        // is finished.
        ServerConnector::Instance()->GetLevelInfo("daily.bin", force, {&Server, onBody}, since);
        Game.WaitInRealTime([] { return Resolve<WatchedHttpClient>().Open == 0; });
        return delivered;
    }

    // Declared before the game, so that it is destroyed after it and is still there while the game
    // shuts down.
    LoopbackServer Server;
    GameHarness Game;
};

using ServerConnectorInstall = ServicesRoom;

} // namespace

TEST_F(ServerConnectorInstall, IsMadeOnFirstUseAndServesTheDataFilesPort)
{
    StartServices();

    ServerConnector* connector = ServerConnector::Instance();
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->objectName(), "(singleton) ServerConnector");
    EXPECT_EQ(TryResolve<IDataServer>(), connector);
}

TEST_F(ServerConnectorTest, DownloadsOnlyWhatIsNewerUnlessForced)
{
    Start();
    const LoopbackServer::Answer file{"body", {Binary, Dated, "Content-Length: 4"}};

    // The same moment written as 09:00 at one hour behind UTC. Dates are compared as moments, and
    // an equal one is not newer, so the HEAD is not followed by a GET.
    EXPECT_EQ(Fetch(file, ServerDate.toOffsetFromUtc(-3600)), std::nullopt);
    EXPECT_THAT(Server.Requests, testing::ElementsAre("HEAD /data/levels/daily.bin"));
    EXPECT_EQ(Fetch(file, ServerDate.addSecs(-1)), ServerDate);
    EXPECT_EQ(Fetch(file, ServerDate, true), ServerDate);
}

TEST_F(ServerConnectorTest, AFileWithoutADateIsAlwaysDownloadedAndDatedNow)
{
    Start();

    // Even a known date one year ahead does not hold back a file that has no date of its own.
    const std::optional<QDateTime> date = Fetch({"body", {Binary}}, Game.Clock.Now().addYears(1));

    EXPECT_EQ(date.value_or(QDateTime()).date(), Game.Clock.UtcNow().date());
}

TEST_F(ServerConnectorTest, RefusesABodyOfTheWrongTypeLengthOrStatus)
{
    Start({.BodySize = 1000});
    // In order: no type, a type with a parameter, a declared length of 5 for 4 bytes, an error
    // status, one byte over the limit of 1000, and far over it.
    const LoopbackServer::Answer answers[] = {
        {"body", {}},
        {"body", {Binary + "; charset=utf-8"}},
        {"body", {Binary, "Content-Length: 5"}},
        {"body", {Binary}, 404},
        {QByteArray(1001, 'x'), {Binary}},
        {QByteArray(1'000'000, 'x'), {Binary}},
    };
    for (const LoopbackServer::Answer& answer : answers)
        EXPECT_EQ(Fetch(answer), std::nullopt) << answer.Headers.join().toStdString();
}

TEST_F(ServerConnectorTest, GivesUpOnASilentServerAndAsksNothingOffline)
{
    // The short limit ends the wait for an answer after 50 ms, well within the 30 seconds that
    // Fetch allows.
    Start({.Silence = 50ms});
    EXPECT_EQ(Fetch({.IsSilent = true}), std::nullopt);
    EXPECT_FALSE(Server.Requests.contains("GET /data/levels/daily.bin"));

    Game.Network.IsOnline = false;
    EXPECT_EQ(Fetch({"body"}), std::nullopt);
}
