#include "platform/storage/Files.h"

#include "support/fakes/FailingDisk.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNothingElse)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("new/folder/file");
    ASSERT_TRUE(Files::WriteAtomically(path, "old"));

    for (const Files::WriteStep step : FailingDisk::EveryStep) {
        const FailingDisk disk(step);
        EXPECT_FALSE(Files::WriteAtomically(path, "new"));
        EXPECT_EQ(Files::Read(path), "old");
        EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
    }
}

TEST(Files, OnlyAPlainFileWithinTheLimitIsRead)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(Files::WriteAtomically(folder.filePath("five"), "12345"));

    EXPECT_EQ(Files::Read(folder.filePath("five"), 5), "12345");
    EXPECT_FALSE(Files::Read(folder.filePath("five"), 4));
    EXPECT_FALSE(Files::Read(folder.filePath("missing")));
    EXPECT_FALSE(Files::Read(folder.path()));
    EXPECT_FALSE(Files::Read("/dev/zero"));
}

TEST(Files, AFileKeptAsideNeverReplacesAnEarlierOne)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("file");
    for (const char* content : {"first", "second"}) {
        ASSERT_TRUE(Files::WriteAtomically(path, content));
        Files::KeepAside(path);
    }

    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(Files::Read(path + ".damaged"), "first");
    EXPECT_EQ(Files::Read(path + ".damaged-2"), "second");
}
