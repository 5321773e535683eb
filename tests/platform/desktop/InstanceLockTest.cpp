/*
 * Checks that a folder belongs to one running game at a time. AcquireOrHandOver returns true when
 * it takes the folder, returns false when it has passed its link to the holder, and throws when it
 * can do neither. Later launches run on a second thread while the test's own thread serves the
 * holder's events. The last test leaves a dead process's lock behind on a full disk.
 */
#include "platform/desktop/InstanceLock.h"

#include "support/SmallDisk.h"

#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

/// Launches again on a thread of its own, while this one serves the first launch.
bool SecondLaunchAcquires(const QString& folder, const QString& link)
{
    bool hasAcquired = false;
    const std::unique_ptr<QThread> thread(
        QThread::create([&] { hasAcquired = InstanceLock(folder).AcquireOrHandOver(link); }));
    thread->start();
    // Waits a millisecond at a time and serves events in between, since a plain wait would keep
    // the first launch from answering. The result is read only after the thread has ended, so the
    // captured references stay valid and there is no race.
    while (!thread->wait(1))
        QCoreApplication::processEvents();
    return hasAcquired;
}

TEST(InstanceLock, ALaterLaunchHandsItsLinkOverUntilTheFirstHasEnded)
{
    const QTemporaryDir temporary;
    // Longer than the path of a socket may be.
    const QString folder = temporary.filePath(QString(150, 'x'));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        InstanceLock first(folder);
        QStringList links;
        first.LinkHandedOver.Subscribe(&first, [&](const QString& link) { links += link; });
        ASSERT_TRUE(first.AcquireOrHandOver({}));

        for (const QString& link : QStringList{"orlendo://é?id=level", "", "two\nlines", QString(100'000, 'a')})
            EXPECT_FALSE(SecondLaunchAcquires(folder, link));
        // Every handover raises the event, but the text with a line break and the one of 100,000
        // characters arrive empty, like the link that was empty to begin with.
        EXPECT_EQ(links, (QStringList{"orlendo://é?id=level", "", "", ""}));
        EXPECT_TRUE(SecondLaunchAcquires(temporary.path(), {}));
    }
    EXPECT_TRUE(SecondLaunchAcquires(folder, {}));
}

TEST(InstanceLock, AFolderWhoseHolderDoesNotAnswerIsNeverShared)
{
    const QTemporaryDir folder;
    InstanceLock busy(folder.path());
    ASSERT_TRUE(busy.AcquireOrHandOver({}));

    // The holder shares this thread, which is busy inside the second call, so no answer comes and
    // the call gives up after 50 ms.
    EXPECT_THROW(InstanceLock(folder.path()).AcquireOrHandOver({}, 50ms), std::runtime_error);
}

TEST(InstanceLock, TheLockOfAKilledGameOnAFullDiskIsToldAsAFullDisk)
{
    SmallDisk disk(64);
    if (!disk.IsMounted())
        GTEST_SKIP() << "no small disk can be mounted here";
    // Taken by a process that is killed before it lets go.
    if (const pid_t child = fork(); child == 0) {
        QLockFile lock(disk.FilePath("instance.lock"));
        // _exit runs no destructors, so the lock file stays behind and names a process that is
        // gone. The exit status tells the parent whether the lock was taken at all.
        _exit(lock.tryLock() ? 0 : 1);
    } else {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first game has the folder";
    }
    disk.Fill();

    try {
        InstanceLock(disk.Path()).AcquireOrHandOver({}, 200ms);
        ADD_FAILURE() << "the folder was locked";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("the disk may be full")) << "not another copy that is silent";
    }
    // Once there is room again, the same leftover lock must no longer stand in the way.
    ASSERT_TRUE(disk.Free());
    EXPECT_TRUE(InstanceLock(disk.Path()).AcquireOrHandOver({}, 200ms)) << "the killed game's lock is taken over";
}

} // namespace
