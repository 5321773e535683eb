/*
 * Makes saving fail for real, by filling a small mounted disk or by putting something else where
 * the saves folder belongs, and checks what the player is told and what reaches the disk later.
 * Progress, wallet and settings each have their own message. The tests compare three views: the
 * toasts, the state that the running game keeps, and the files themselves. Once the cause is gone,
 * a later save or a retry must write what was held back.
 */
#include "data/files/AppPath.h"
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "platform/storage/Files.h"
#include "support/LogWatch.h"
#include "support/MatchPlayer.h"
#include "support/SmallDisk.h"
#include "support/Wallet.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

constexpr auto ProgressOnFullDisk = "Your progress cannot be saved: the disk is full. Free up some space and the game "
                                    "will save it again.";
constexpr auto WalletOnFullDisk = "Your coins, keys and energy cannot be saved: the disk is full. Free up some space "
                                  "and the game will save them again.";
constexpr auto SettingsOnFullDisk = "Your settings cannot be saved: the disk is full. Free up some space and the game "
                                    "will save them again.";
constexpr auto ProgressInNoFolder = "Your progress cannot be saved: the game may not write to its saves folder. It "
                                    "keeps your progress and will try again.";
/// Room for the data folder of a game that has just begun.
constexpr int DiskKilobytes = 4096;

/// The window's words about saving.
QStringList ToldOfSaving(const GameHarness& game)
{
    return game.Toasts.filter("cannot be saved");
}

// Reads the file itself, not LevelsStorage, which would also report a win that is only in memory.
// A missing or unreadable save counts as not solved.
bool IsSolvedOnDisk(const GameHarness& game, const LevelData& level)
{
    const auto save = Files::Read(game.DataPath("Saves/" + AppPath::SaveFileOf(level.LevelNumber, false)));
    const auto progress = save ? LevelProgress::FromJson(*save) : std::nullopt;
    return progress && progress->IsFinished();
}

/// The question on leaving the game from the menu.
QString LeavingText(GameHarness& game)
{
    game.PressBack();
    // The text is read before the tap, which answers the question.
    const QString text = game.TextOf("DialogText");
    game.Tap("BtnOk");
    return text;
}

/// A game whose data folder lies on a real disk of a few megabytes, which a test may fill.
class FailedSaveOnASmallDisk : public testing::Test
{
protected:
    // The folders must be set before Start. This is SetUp and not a constructor because GTEST_SKIP
    // returns from the function, and gtest then skips the test body.
    void SetUp() override
    {
        if (!disk.IsMounted())
            GTEST_SKIP() << "no small disk can be mounted here";
        game.Options.Folders.Data = disk.FilePath("data");
        game.Options.Folders.Cache = disk.FilePath("data/Cache");
        game.Start();
    }

    // Members are destroyed in reverse order, so the game goes before the disk that holds its
    // data.
    SmallDisk disk{DiskKilobytes};
    const LogWatch log;
    GameHarness game;
};

} // namespace

// Goes through one full failure and recovery: a win on a full disk, more failing saves that must
// stay silent, then room again and a restart that shows what was really written.
TEST_F(FailedSaveOnASmallDisk, OnAFullDiskIsToldOnceAndWrittenAgainOnceThereIsRoom)
{
    MatchPlayer player(game);
    const LevelList levels = LevelManager::Instance().LevelListOtherLight;
    const Wallet before = Wallet::Now();

    disk.Fill();
    player.Open(levels.at(0));
    player.Win();
    game.Wait(5);
    // Opening a second level, leaving it and pausing give the game more occasions to save, and
    // none of them may add a toast.
    player.Open(levels.at(1));
    player.Leave();
    game.Pause();
    game.Resume();

    EXPECT_THAT(ToldOfSaving(game), UnorderedElementsAre(SettingsOnFullDisk, ProgressOnFullDisk, WalletOnFullDisk))
        << "each once";
    EXPECT_FALSE(IsSolvedOnDisk(game, levels.at(0)));
    EXPECT_TRUE(LevelsStorage::Instance().ProgressOf(levels.at(0))->IsFinished()) << "the game keeps it";
    EXPECT_EQ(LeavingText(game), ProgressOnFullDisk) << "the progress is not saved";
    // Noted after the win, to be compared with the wallet that the restart loads.
    const Wallet kept = Wallet::Now();
    EXPECT_NE(kept, before) << "the win pays";

    ASSERT_TRUE(disk.Free());
    // Frees nothing by itself: opening another level is the occasion for the save that also
    // carries the earlier win.
    player.Open(levels.at(2));
    EXPECT_TRUE(IsSolvedOnDisk(game, levels.at(0))) << "the next save writes the win too";
    game.Restart();
    EXPECT_TRUE(LevelsStorage::Instance().ProgressOf(levels.at(0))->IsFinished());
    EXPECT_EQ(Wallet::Now(), kept) << "the pause wrote the wallet";
    EXPECT_EQ(LeavingText(game), "Your progress is saved.");
    // The same three as before, so neither the recovery nor the restart repeated a message.
    EXPECT_THAT(ToldOfSaving(game), UnorderedElementsAre(SettingsOnFullDisk, ProgressOnFullDisk, WalletOnFullDisk));
}

// Later failures are silent in the test above, but a win or a payment costs the player something,
// so each of them must repeat the message.
TEST_F(FailedSaveOnASmallDisk, IsToldAgainAtAWinAndAPaymentWithItsRealReasonInTheLog)
{
    MatchPlayer player(game);
    const LevelList levels = LevelManager::Instance().LevelListOtherLight;

    disk.Fill();
    player.Open(levels.at(0));
    game.Wait(5);
    const auto told = [this](const char* text) { return ToldOfSaving(game).count(text); };
    ASSERT_EQ(told(ProgressOnFullDisk), 1) << "by the start of the level";
    player.Win();
    EXPECT_EQ(told(ProgressOnFullDisk), 2) << "by the win";

    player.Open(levels.at(1));
    game.Wait(5);
    // The count so far is taken as a base, since only the one message that the hint adds matters
    // here.
    const qsizetype toldOfWallet = told(WalletOnFullDisk);
    ASSERT_GT(toldOfWallet, 0);
    const int energy = UserStorage::Instance().Energy();
    game.Tap("BtnBoost");
    // The drop in energy shows that the hint has been paid for, so the toast is counted only after
    // that.
    game.WaitUntil([&] { return UserStorage::Instance().Energy() < energy; });
    EXPECT_EQ(told(WalletOnFullDisk), toldOfWallet + 1) << "by the hint's payment";

    EXPECT_GT(log.Count("No space left on device"), 2);
    // The log must carry the system's reason for a refused write, not a generic text.
    EXPECT_EQ(log.Count("Unknown error"), 0);
}

TEST_F(FailedSaveOnASmallDisk, ASettingThatTheDiskRefusesIsToldAndWrittenOnceThereIsRoom)
{
    const QString path = game.DataPath("preferences.json");
    const auto before = Files::Read(path);

    disk.Fill();
    game.Tap("BtnSettings");
    game.Tap("SwitchVibro");
    game.WaitInRealTime([&] { return !ToldOfSaving(game).isEmpty(); });
    EXPECT_THAT(ToldOfSaving(game), ElementsAre(SettingsOnFullDisk));
    // The refused write must leave the old file as it was, neither emptied nor half written.
    EXPECT_EQ(Files::Read(path), before);

    ASSERT_TRUE(disk.Free());
    // Nothing is tapped after the disk is freed, so a changed file can only come from the game's
    // own retry.
    game.WaitInRealTime([&] { return Files::Read(path) != before; }, 10);
    EXPECT_NE(Files::Read(path), before) << "written again without another change";
}

TEST_F(FailedSaveOnASmallDisk, IsToldAgainAtEachLaterChangeOfASettingThatCannotBeSaved)
{

    disk.Fill();
    game.Tap("BtnSettings");
    game.Tap("SwitchVibro");
    game.WaitInRealTime([&] { return !ToldOfSaving(game).isEmpty(); });
    ASSERT_THAT(ToldOfSaving(game), ElementsAre(SettingsOnFullDisk)) << "at the first failure";
    // Long after the notice has gone, as for a player who comes back to the settings later.
    game.Wait(10);
    game.Tap("SwitchShowMove");
    // Checked straight after the tap, with no wait between, so a message that came only with a
    // later retry would fail.
    EXPECT_THAT(ToldOfSaving(game), ElementsAre(SettingsOnFullDisk, SettingsOnFullDisk)) << "at the change itself";
}

TEST(FailedSave, WithoutASavesFolderIsToldAndWrittenOnceTheFolderIsBack)
{
    // A plain file, and a link to nowhere, where the folder should be.
    for (const bool isLink : {false, true}) {
        SCOPED_TRACE(isLink);
        GameHarness game;
        game.Start();
        MatchPlayer player(game);
        const LevelData level = LevelManager::Instance().LevelListOtherLight.at(0);
        const QString saves = game.DataPath("Saves");
        const QString kept = game.DataPath("Saves.kept");
        // Moved aside and not deleted, so that the same folder can come back later in the test.
        ASSERT_TRUE(QDir().rename(saves, kept));
        if (isLink)
            ASSERT_TRUE(QFile::link(game.DataPath("nowhere"), saves));
        else
            ASSERT_TRUE(Files::WriteAtomically(saves, "not a folder"));

        player.Open(level);
        player.Win();
        // value(0) gives an empty string for an empty list, so a missing toast fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(ToldOfSaving(game).value(0), ProgressInNoFolder);
        EXPECT_EQ(ToldOfSaving(game).count(ProgressInNoFolder), 1);

        // Removes the plain file or the link itself; the way must be clear before the folder is
        // renamed back.
        QFile::remove(saves);
        ASSERT_TRUE(QDir().rename(kept, saves));
        player.Open(LevelManager::Instance().LevelListOtherLight.at(1));
        EXPECT_TRUE(IsSolvedOnDisk(game, level));
    }
}

TEST(FailedSave, IsToldByTheQuestionOnLeavingAGameForTheRules)
{
    GameHarness game;
    game.Start();
    MatchPlayer player(game);
    const QString saves = game.DataPath("Saves");
    // Nothing is kept aside here, because this test never brings the folder back.
    ASSERT_TRUE(QDir(saves).removeRecursively());
    ASSERT_TRUE(Files::WriteAtomically(saves, "not a folder"));

    player.Open(LevelManager::Instance().LevelListFree.front());
    game.Tap("BtnSettings");
    game.Tap("PopupSettings/BtnHelp");
    EXPECT_EQ(game.TextOf("DialogText"), ProgressInNoFolder) << "a free game is not saved";
}
