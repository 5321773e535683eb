/*
 * Runs the whole game against a local HTTP server and checks when a downloaded level pack replaces
 * the current one. The server's record of requests shows what was asked and fetched, and restarts
 * show what was kept on disk.
 */
#include "data/DataRoom.h"
#include "support/GameHarness.h"
#include "support/LogWatch.h"
#include "support/LoopbackServer.h"
#include "support/PlayedLevels.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

const QByteArray PackPath = "/data/levels/Levels.bin";

// The binary type is needed for the body to be accepted. The fixed date lets a later start see
// that the server has nothing newer.
LoopbackServer::Answer Newer(const LevelList& pack)
{
    return {Serializer::SaveToBytes(pack),
            {"Content-Type: application/octet-stream", "Last-Modified: Wed, 01 May 2024 10:00:00 GMT"}};
}

} // namespace

TEST(DataServer, ANewPackReachesTheRunningGameAndIsNotFetchedTwice)
{
    LoopbackServer server;
    // Without headers this answer lacks the binary type, so it is not taken over and cannot
    // disturb the test.
    server.Files["/data/levels/daily.bin"] = {"no stream"};
    GameHarness game;
    game.Options.Settings.DataServer = server.Address();
    game.Start();
    // The first start asks for a pack that is not there yet, and so fetches it too; that question must not meet the
    // pack that is put up next.
    game.WaitInRealTime([&] { return server.Requests.count("GET " + PackPath) == 1; });
    LevelList pack = LevelManager::Instance().LevelListAll;
    // The new level takes the next free number, so the shipped levels stay as they are and the
    // size grows by one.
    pack.push_back(MakeLevel(static_cast<int>(pack.size())));
    server.Files[PackPath] = Newer(pack);
    // From here on, two restarts should give two HEAD requests but one GET.
    server.Requests.clear();

    game.Restart();
    game.WaitInRealTime([&] { return LevelsStorage::Instance().LevelsProgress.size() == pack.size(); });

    game.Restart();
    EXPECT_EQ(LevelManager::Instance().LevelListAll.size(), pack.size());
    game.WaitInRealTime([&] { return server.Requests.count("HEAD " + PackPath) == 2; });
    // Leaves time for a needless GET to follow the second HEAD before the count is read.
    game.Wait(1);
    EXPECT_EQ(server.Requests.count("GET " + PackPath), 1) << server.Requests.join(", ").toStdString();
}

TEST(DataServer, APackThatDropsShippedLevelsIsRefusedAndTheSavesStay)
{
    LoopbackServer server;
    GameHarness game;
    game.Options.Settings.DataServer = server.Address();
    game.Start();
    const std::size_t shipped = LevelManager::Instance().LevelListAll.size();
    // Gives the player a score and a saved level, which a wrong takeover could lose.
    MarkAsPlayed(LevelManager::Instance().LevelListAll.at(3), 1);
    const int score = LevelsStorage::Instance().Score();
    server.Files[PackPath] = Newer({MakeLevel(0)});

    const LogWatch log;
    game.Restart();
    game.WaitInRealTime([&] {
        // Also ends when the pack is wrongly taken over, so that the check below fails at once
        // instead of the wait running out.
        return log.Contains("Levels.bin is refused") || LevelManager::Instance().LevelListAll.size() != shipped;
    });
    EXPECT_EQ(LevelManager::Instance().LevelListAll.size(), shipped);

    game.Restart();
    EXPECT_EQ(LevelManager::Instance().LevelListAll.size(), shipped);
    EXPECT_EQ(LevelsStorage::Instance().Score(), score);
    EXPECT_FALSE(QFile::exists(game.DataPath("Saves/Other/Levels.bin")));
    QFile list(game.DataPath("Saves/list.save"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(list.readAll()).array().size(), 1);
}
