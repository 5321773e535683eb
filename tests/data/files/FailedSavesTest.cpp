/*
 * Checks that saves reach the disk when something else stands at their path, and when several
 * writes to one path overlap. The first test plants an obstacle before the launch, plays, and
 * launches again to read the results back. The second queues slow writes on a worker and follows
 * what lands in the file and which callbacks are told, through a direct write, a forced finish, a
 * vanished listener and a change of game.
 */
#include "data/files/FailedSaves.h"

#include "data/DataRoom.h"

#include <QThread>

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

class FailedSavesTest : public testing::Test, public DataRoom
{};

// Make is a plain function pointer, so the lambdas in the table below can capture nothing.
struct Obstacle
{
    const char* Name;
    /// Puts it at the path, and answers whether it could.
    bool (*Make)(const QString& path);
};

const Obstacle Obstacles[] = {
    {"a pipe", [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
    {"a folder", [](const QString& path) { return QDir().mkpath(path + "/inside"); }},
    // The same numbers as the system's own empty device; making one takes the rights of its administrator.
    {"a device",
     [](const QString& path) {
         return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
     }},
};

} // namespace

TEST_F(FailedSavesTest, WhatStandsInASaveFilesPlaceIsSetAsideAndAPlainFileWritten)
{
    for (const Obstacle& obstacle : Obstacles) {
        for (const char* name : {"UserData.dat", "2.save", "list.save"}) {
            SCOPED_TRACE(std::string(obstacle.Name) + " as " + name);
            // Clears the last round's obstacle and anything set aside. The folder is then made by
            // hand, since the obstacle has to be there before the launch.
            Directory::DeleteDirectory(Path(""));
            QDir().mkpath(Path(""));
            // Not every system or user may make each kind, a device above all, so the case is
            // passed over and not failed.
            if (!obstacle.Make(Path(name))) {
                std::cout << "Cannot make " << obstacle.Name << " here\n";
                continue;
            }
            Launch();
            // This and the coins below between them cause all three files to be written, whichever
            // one is blocked.
            Play(MakeLevel(2), 20);
            User().ModifyBoostType(UserStorage::UserBoostType::Coins, 5);

            EXPECT_TRUE(File::Exists(Path(name)));
            // QFileInfo answers for whatever is at the path, so a folder or a pipe counts as well.
            EXPECT_TRUE(QFileInfo(Path(name) + ".damaged").exists()) << "kept, as a damaged file is";
            // Reads everything back from the disk, so values that were only in memory would be
            // missing.
            Launch();
            EXPECT_EQ(Store().Score(), 20);
            EXPECT_EQ(User().Coins(), 55);
            EXPECT_THAT(Store().LevelListItems, testing::Contains(testing::Field(&LevelListItem::LevelNumber, 2)));
        }
    }
}

TEST_F(FailedSavesTest, AWriteOnTheWorkerGivesWayToALaterOneAndNeverOutlivesItsGame)
{
    using enum FailedSaves::What;
    // Long enough for the calls that follow to arrive while the worker is still preparing the
    // bytes.
    constexpr unsigned long SlowMilliseconds = 50;
    const auto slowly = [](QByteArray bytes) {
        return [bytes] {
            QThread::msleep(SlowMilliseconds);
            return bytes;
        };
    };
    Launch();
    const QString path = Path("7.save");
    QStringList answers;
    // Notes the name of a write when it is answered, with a question mark if it failed.
    const auto answer = [&](const QString& name) {
        return Callback<bool>(&Listener,
                              [&answers, name](bool isWritten) { answers += name + (isWritten ? "" : "?"); });
    };

    FailedSaves::Instance().WriteSoon(Progress, path, slowly("first"), answer("first"));
    FailedSaves::Instance().WriteSoon(Progress, path, slowly("second"), answer("second"));
    EXPECT_TRUE(FailedSaves::Instance().Write(Progress, path, "third"));
    // Delivers any answers waiting for this thread, so an empty list below means that none were
    // sent.
    QCoreApplication::processEvents();
    EXPECT_EQ(Files::Read(path), "third") << "the later write lands last";
    EXPECT_THAT(answers, testing::IsEmpty()) << "older writes have nothing to tell";

    FailedSaves::Instance().WriteSoon(Progress, path, slowly("fourth"), answer("fourth"));
    // Waits for the write in flight and passes on its answer before returning; no events are
    // processed in between.
    FailedSaves::Instance().Finish();
    EXPECT_THAT(answers, testing::ElementsAre("fourth"));

    {
        // Is destroyed while the write is pending. The file must still be written, but the
        // callback must not run.
        QObject gone;
        FailedSaves::Instance().WriteSoon(Progress, path, slowly("fifth"), {&gone, [&answers] { answers += "gone"; }});
    }
    // The next run: the game goes while the write is in flight.
    Launch();
    QCoreApplication::processEvents();
    EXPECT_EQ(Files::Read(path), "fifth");
    // Neither the vanished listener nor the new game has added an answer.
    EXPECT_THAT(answers, testing::ElementsAre("fourth"));
}
