/*
 * Starts the game twice in one process and with damaged shipped data. A helper builds a copy of
 * the shipped folder with one file replaced or left out and points the game at it, which must
 * happen before the launch. With a broken level pack the game stays on the splash scene with a
 * message, unless a data server supplies the pack; with a broken daily list it opens the menu and
 * complains where a daily puzzle is asked for.
 */
#include "data/levels/LevelManager.h"
#include "platform/engine/Stage.h"
#include "platform/storage/Files.h"
#include "support/GameHarness.h"
#include "support/LogWatch.h"
#include "support/LoopbackServer.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

TEST(StartUp, TheApplicationCanBeBuiltAndTornDownTwice)
{
    GameHarness game;
    game.Start();
    game.Restart();

    EXPECT_EQ(Stage::Instance().ActiveSceneName(), "Riddles");
}

namespace {

/// What can have become of the shipped level pack: the bytes it is left with, or nothing when it is gone.
struct PackDamage
{
    const char* Name;
    // Gets the sound bytes and answers those to ship in their place; nullopt means that no file is
    // written.
    std::function<std::optional<QByteArray>(const QByteArray& pack)> Apply;
};

// GoogleTest finds this by the argument's type and prints the short name for a failing parameter.
void PrintTo(const PackDamage& damage, std::ostream* out)
{
    *out << damage.Name;
}

/// Lets the game start from `copy`, a copy of its shipped folder in which the file `name` is another one. Answers the
/// file as it was shipped.
QByteArray ShipAnother(GameHarness& game, const QTemporaryDir& copy, const QString& name,
                       const std::function<std::optional<QByteArray>(const QByteArray& shipped)>& change)
{
    const QDir original(game.Options.Folders.Shipped);
    // The other files are links, which spares copying them. The named one gets none, so its place
    // is free for new bytes or stays empty.
    for (const QString& other : original.entryList(QDir::Files)) {
        if (other != name) {
            EXPECT_TRUE(QFile::link(original.filePath(other), copy.filePath(other)));
        }
    }
    // value() throws if the file cannot be read, so a wrong name ends the test here.
    const QByteArray shipped = Files::Read(original.filePath(name)).value();
    if (const auto bytes = change(shipped)) {
        EXPECT_TRUE(Files::WriteAtomically(copy.filePath(name), *bytes));
    }
    game.Options.Folders.Shipped = copy.path();
    return shipped;
}

class DamagedShippedPack : public testing::TestWithParam<PackDamage>
{
protected:
    /// A copy of the shipped folder in which only the level pack is another file.
    void ShipDamagedPack()
    {
        Pack = ShipAnother(Game, _shipped, "Levels.bin", GetParam().Apply);
        _log.Allow("Cannot read");
    }

    GameHarness Game;
    /// The sound pack that was shipped.
    QByteArray Pack;

private:
    QTemporaryDir _shipped;
    LogWatch _log;
};

const PackDamage PackDamages[] = {
    {"CutShort", [](const QByteArray& pack) { return std::optional(pack.left(pack.size() / 2)); }},
    {"Garbage", [](const QByteArray&) { return std::optional(QByteArray("not a level pack")); }},
    {"Missing", [](const QByteArray&) { return std::optional<QByteArray>(); }},
};

} // namespace

TEST_P(DamagedShippedPack, IsToldInTheWindowWithItsMendAndTheGameCanBeLeft)
{
    ShipDamagedPack();
    Game.Launch();
    // The menu is not reached, so the test waits for the message and not for a scene.
    Game.WaitUntil([this] { return Game.IsShown("PackFault"); });

    EXPECT_EQ(Stage::Instance().ActiveSceneName(), "Splash");
    EXPECT_FALSE(Game.Get("Waiter").property("running").toBool());
    const std::string text = Game.TextOf("PackFaultText").toStdString();
    const QString pack = QDir::toNativeSeparators(Game.Options.Folders.Shipped + "/Levels.bin");
    EXPECT_THAT(text, testing::HasSubstr(pack.toStdString()));
    EXPECT_THAT(text, testing::HasSubstr("Reinstalling"));

    Game.Tap("BtnQuit");
    EXPECT_TRUE(Game.HasAskedToQuit);
}

TEST_P(DamagedShippedPack, StillLetsTheDataServerSendOne)
{
    ShipDamagedPack();
    LoopbackServer server;
    // The server holds the pack as it was shipped, and its address is set before the launch.
    server.Files["/data/levels/Levels.bin"] = {Pack};
    Game.Options.Settings.DataServer = server.Address();
    Game.Launch();

    // The pack comes over a real connection, so the wait goes by real time and not by the
    // harness's clock.
    Game.WaitInRealTime([] { return Stage::Instance().ActiveSceneName() == "Riddles"; });
    EXPECT_EQ(server.Requests.count("GET /data/levels/Levels.bin"), 1);
}

// The name of each damage ends the test's name, so it may hold letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(, DamagedShippedPack, testing::ValuesIn(PackDamages),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(StartUp, ADamagedDailyListIsToldWhereADayIsPlayedAndTheRestPlaysOn)
{
    LogWatch log;
    log.Allow("Cannot read");
    GameHarness game;
    const QTemporaryDir shipped;
    ShipAnother(game, shipped, "daily.bin", [](const QByteArray& list) { return std::optional(list.left(5000)); });
    game.Start();

    const std::string file = QDir::toNativeSeparators(shipped.filePath("daily.bin")).toStdString();
    const std::function<void()> plays[] = {[&] { game.Tap("BtnDailyPuzzle"); },
                                           [&] {
                                               game.Tap("BtnDaily");
                                               game.Step(4);
                                               game.Tap("BtnPlayDaily");
                                           }};
    // Each way begins in the menu, so closing the dialog must lead back there before the next one
    // can be tried.
    for (const auto& play : plays) {
        play();
        game.Step(4);
        ASSERT_TRUE(game.IsShown("DialogText"));
        EXPECT_EQ(game.TextOf("DialogTitle"), "The daily puzzles are damaged");
        EXPECT_THAT(game.TextOf("DialogText").toStdString(), testing::HasSubstr(file));
        EXPECT_THAT(game.TextOf("DialogText").toStdString(), testing::HasSubstr("Reinstalling"));
        game.Tap("BtnOk");
        game.Step(4);
        EXPECT_FALSE(game.IsShown("DialogText"));
        EXPECT_EQ(Stage::Instance().ActiveSceneName(), "Riddles");
    }

    game.Tap("BtnLibrary");
    game.Step(4);
    game.Tap("Level" + QString::number(LevelManager::Instance().LevelListOtherLight.front().LevelNumber));
    game.Wait(0.3);
    game.Tap("BtnPlay");
    game.WaitForScene("Game");
}
