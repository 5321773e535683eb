/*
 * Breaks off a series of saves at chosen points and checks that every file is afterwards either
 * the old one or the new one. Each round lays down old content, runs SaveEverything under some
 * sabotage, and launches again on the same folders. Kills and size limits are tried in a forked
 * child, so the parent survives to look at the disk; plain write errors are tried in the process
 * itself.
 */
#include "data/DataRoom.h"
#include "support/fakes/FailingDisk.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::AnyOf;

namespace {

/// Each test breaks off SaveEverything somewhere, and then starts again on the same folders.
class InterruptedSavingTest : public testing::Test, public DataRoom
{
protected:
    // Old content is a score of 10 for level 0 and for custom level 0, with the 50 coins of a new
    // user.
    void LaunchWithOldContent()
    {
        Directory::DeleteDirectory(Path(""));
        Launch();
        Play(MakeLevel(0), 10);
        Play(MakeLevel(0, LevelTargetEnum::Custom), 10);
    }

    // Makes the new content: scores of 20, 50 + 5 = 55 coins, and a downloaded pack of six levels.
    // The last step relies on a request for the levels file having been made by then.
    void SaveEverything()
    {
        Play(MakeLevel(0), 20);
        Play(MakeLevel(1), 20);
        Play(MakeLevel(0, LevelTargetEnum::Custom), 20);
        User().ModifyBoostType(UserStorage::UserBoostType::Coins, 5);
        Server.Requests[AppPath::LevelsFile()].Answer(Serializer::SaveToBytes(MakePack(6)), Clock.UtcNow());
    }

    /// Answers whether the child was killed before it had finished.
    bool SaveInChild(const std::function<void()>& sabotage)
    {
        // The child gets a copy of the memory but shares the disk. Gates, signal handlers and
        // limits set by the sabotage therefore end with it.
        const pid_t child = fork();
        if (child == 0) {
            sabotage();
            SaveEverything();
            // Leaves without running destructors; the temporary folder's would delete the files
            // the parent is about to check.
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(status == 0 || WIFSIGNALED(status));
        return WIFSIGNALED(status);
    }

    void ExpectOldOrNewContent()
    {
        // Read straight from the disk, before Launch has a chance to replace anything.
        EXPECT_TRUE(LevelListItem::ListFromJson(File::ReadAllText(Path("list.save"))));
        // Only a download writes this file, so its absence is the old state.
        if (File::Exists(Path("Other/Levels.bin"))) {
            EXPECT_TRUE(Serializer::LoadFromFile<LevelList>(Path("Other/Levels.bin")));
        }

        Launch();
        EXPECT_THAT(Store().FindProgress(0)->Score, AnyOf(10, 20));
        // Level 1 had not been played before, so its old score is 0.
        EXPECT_THAT(Store().FindProgress(1)->Score, AnyOf(0, 20));
        ASSERT_TRUE(Store().FindCustomProgress(0));
        EXPECT_THAT(Store().FindCustomProgress(0)->Score, AnyOf(10, 20));
        EXPECT_THAT(User().Coins(), AnyOf(50, 55));
        // A file set aside here would mean that the launch had found it broken.
        EXPECT_EQ(Directory::GetFiles(Path(""), "*.damaged"), QStringList());
    }
};

// The message handler is a plain function pointer, so its lambda can capture nothing and needs a
// variable at this level.
QStringList logged;

} // namespace

TEST_F(InterruptedSavingTest, AKillAtAnyStepLeavesEachFileOldOrNew)
{
    int kills = 0;
    // Round n lets n write steps pass and kills the child at the next one. The first round in
    // which the child finishes ends the loop and is not counted.
    for (bool wasKilled = true; wasKilled; kills += wasKilled) {
        SCOPED_TRACE(kills);
        LaunchWithOldContent();
        wasKilled = SaveInChild([&] {
            Files::SetWriteGate([stepsLeft = kills](Files::WriteStep, const QString&) mutable {
                return stepsLeft-- > 0 || raise(SIGKILL) != 0;
            });
        });
        ExpectOldOrNewContent();
    }
    // Also catches a gate that is never reached, where the first child would finish and the loop
    // end with no kills.
    EXPECT_GE(kills, 6 * std::ssize(FailingDisk::EveryStep)) << "six files are written";
    // The last round saved everything: 20 + 20 for the two ordinary levels. The custom level does
    // not count.
    EXPECT_EQ(Store().Score(), 40);
    EXPECT_EQ(User().Coins(), 55);
}

TEST_F(InterruptedSavingTest, ADiskThatFillsInTheMiddleOfAFileLeavesItOld)
{
    // The system either fails the write that passes the limit, or kills the writer there.
    for (const auto onLimit : {SIG_IGN, SIG_DFL}) {
        for (const rlim_t limit : {0, 100, 600}) {
            SCOPED_TRACE(limit);
            LaunchWithOldContent();
            const bool wasKilled = SaveInChild([&] {
                const rlimit size{limit, limit};
                const rlimit noCore{};
                // Log lines would run into the size limit as well if the output goes to a file.
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
                std::signal(SIGXFSZ, onLimit);
                // By default this signal dumps core, which the zero limit prevents.
                setrlimit(RLIMIT_CORE, &noCore);
                setrlimit(RLIMIT_FSIZE, &size);
            });
            EXPECT_EQ(wasKilled, onLimit == SIG_DFL);
            ExpectOldOrNewContent();
            // Holds only while a progress file is longer than the largest limit, 600 bytes.
            EXPECT_EQ(Store().Score(), 10);
        }
    }
}

TEST_F(InterruptedSavingTest, AFailedWriteIsLoggedAndTheGameGoesOn)
{
    for (const Files::WriteStep step : FailingDisk::EveryStep) {
        LaunchWithOldContent();
        Cloud.Calls.clear();
        {
            const FailingDisk disk(step);
            const auto handler = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext&, const QString& line) { logged << line; });
            SaveEverything();
            qInstallMessageHandler(handler);
        }
        // The exchange also empties the list for the next step.
        EXPECT_FALSE(std::exchange(logged, {}).filter("UserData.dat").isEmpty());
        EXPECT_TRUE(Cloud.Calls.isEmpty());
        // The values in memory are the new ones although nothing reached the disk.
        EXPECT_EQ(Store().Score(), 40);
        EXPECT_EQ(User().Coins(), 55);

        // A score of 0 does not replace the 20, so the total is still 40 below, even after the
        // next launch.
        Play(MakeLevel(1));
        EXPECT_EQ(Cloud.Calls, QStringList({"send 0.save", "send 0_custom.save", "send 1.save with list"}))
            << "the next save makes up for those that failed";
        ExpectOldOrNewContent();
        EXPECT_EQ(Store().Score(), 40);
    }
}
