#include "platform/engine/Stage.h"
#include "platform/storage/Files.h"
#include "support/GameHarness.h"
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
    std::function<std::optional<QByteArray>(const QByteArray& pack)> Apply;
};

void PrintTo(const PackDamage& damage, std::ostream* out)
{
    *out << damage.Name;
}

class DamagedShippedPack : public testing::TestWithParam<PackDamage>
{
protected:
    /// A copy of the shipped folder in which only the level pack is another file.
    void ShipDamagedPack()
    {
        const QDir original(Game.Options.Folders.Shipped);
        for (const QString& name : original.entryList(QDir::Files)) {
            if (name != "Levels.bin") {
                ASSERT_TRUE(QFile::link(original.filePath(name), _shipped.filePath(name)));
            }
        }
        Pack = Files::Read(original.filePath("Levels.bin")).value();
        if (const auto bytes = GetParam().Apply(Pack)) {
            ASSERT_TRUE(Files::WriteAtomically(_shipped.filePath("Levels.bin"), *bytes));
        }
        Game.Options.Folders.Shipped = _shipped.path();
    }

    GameHarness Game;
    /// The sound pack that was shipped.
    QByteArray Pack;

private:
    QTemporaryDir _shipped;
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
    server.Files["/data/levels/Levels.bin"] = {Pack};
    Game.Options.Settings.DataServer = server.Address();
    Game.Launch();

    Game.WaitInRealTime([] { return Stage::Instance().ActiveSceneName() == "Riddles"; });
    EXPECT_EQ(server.Requests.count("GET /data/levels/Levels.bin"), 1);
}

INSTANTIATE_TEST_SUITE_P(, DamagedShippedPack, testing::ValuesIn(PackDamages),
                         [](const auto& info) { return std::string(info.param.Name); });
