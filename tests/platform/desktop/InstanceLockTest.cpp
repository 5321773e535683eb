#include "platform/desktop/InstanceLock.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

/// Launches again on a thread of its own, while this one serves the first launch.
bool SecondLaunchAcquires(const QString& folder, const QString& link)
{
    bool hasAcquired = false;
    const std::unique_ptr<QThread> thread(
        QThread::create([&] { hasAcquired = InstanceLock(folder).AcquireOrHandOver(link); }));
    thread->start();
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

    EXPECT_THROW(InstanceLock(folder.path()).AcquireOrHandOver({}, 50ms), std::runtime_error);
}

} // namespace
