#include "data/DataRoom.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

TEST(DataServer, ANewPackReachesTheRunningGameAndIsNotFetchedTwice)
{
    const QByteArray path = "/data/levels/Levels.bin";
    LoopbackServer server;
    server.Files[path] = {Serializer::SaveToBytes(MakePack(7)),
                          {"Content-Type: application/octet-stream", "Last-Modified: Wed, 01 May 2024 10:00:00 GMT"}};
    server.Files["/data/levels/daily.bin"] = {"no stream"};
    GameHarness game;
    game.Options.Settings.DataServer = server.Address();

    game.Start();
    game.WaitInRealTime([] { return LevelsStorage::Instance().LevelsProgress.size() == 7; });

    game.Restart();
    EXPECT_EQ(LevelManager::Instance().LevelListAll.size(), 7u);
    game.WaitInRealTime([&] { return server.Requests.count("HEAD " + path) == 2; });
    game.Wait(1);
    EXPECT_EQ(server.Requests.count("GET " + path), 1);
}
