/*
 * Checks file reading and writing in temporary folders, above all what is left on disk after a
 * failure. Writes must replace a file whole or leave it alone, and reads must refuse what is too
 * large or not a plain file. Links, pipes, folders and leftovers of cut-off writes are laid out
 * first, and the folder is then compared with what should remain.
 */
#include "platform/storage/Files.h"

#include "support/fakes/FailingDisk.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNothingElse)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("new/folder/file");
    // The folders new and new/folder do not exist yet, so the write has to create them.
    ASSERT_TRUE(Files::WriteAtomically(path, "old"));

    for (const Files::WriteStep step : FailingDisk::EveryStep) {
        const FailingDisk disk(step);
        EXPECT_FALSE(Files::WriteAtomically(path, "new"));
        EXPECT_EQ(Files::Read(path), "old");
        // Hidden files are listed too, or a temporary file with a leading dot would go unnoticed.
        EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
    }
}

TEST(Files, OnlyAPlainFileWithinTheLimitIsRead)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(Files::WriteAtomically(folder.filePath("five"), "12345"));

    // The limit is inclusive, and a file above it is refused, not shortened: 5 bytes pass with a
    // limit of 5 and fail with 4.
    EXPECT_EQ(Files::Read(folder.filePath("five"), 5), "12345");
    EXPECT_FALSE(Files::Read(folder.filePath("five"), 4));
    EXPECT_FALSE(Files::Read(folder.filePath("missing")));
    EXPECT_FALSE(Files::Read(folder.path()));
    // This device never reaches an end, so it has to be refused before anyone tries to read all of
    // it.
    EXPECT_FALSE(Files::Read("/dev/zero"));
}

TEST(Files, AFileKeptAsideNeverReplacesAnEarlierOne)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("file");
    for (const char* content : {"first", "second"}) {
        ASSERT_TRUE(Files::WriteAtomically(path, content));
        // Moves the file away instead of copying it, so the second round writes to a free path and
        // needs a new name for the copy kept aside.
        Files::KeepAside(path);
    }

    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(Files::Read(path + ".damaged"), "first");
    EXPECT_EQ(Files::Read(path + ".damaged-2"), "second");
}

TEST(Files, AWriteReplacesALinkInItsPlaceAndNeverWritesThroughIt)
{
    const QTemporaryDir folder;
    const QString victim = folder.filePath("victim");
    ASSERT_TRUE(Files::WriteAtomically(victim, "mine"));
    // The first link leads to an existing file and the second to none. Writing through the second
    // would create its target, which is checked after the loop.
    for (const QString& target : {victim, folder.filePath("gone")}) {
        const QString path = folder.filePath("link");
        // The first round leaves a plain file here, and QFile::link does not replace an existing
        // one.
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(target, path));

        EXPECT_TRUE(Files::WriteAtomically(path, "save"));
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(Files::Read(path), "save");
    }
    EXPECT_EQ(Files::Read(victim), "mine");
    EXPECT_FALSE(QFile::exists(folder.filePath("gone")));

    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    // A folder in the place of the file makes the write fail, and the folder must stay.
    EXPECT_FALSE(Files::WriteAtomically(folder.filePath("folder"), "save"));
    EXPECT_TRUE(QFileInfo(folder.filePath("folder")).isDir());
}

TEST(Files, ASharedFileIsReadOnlyWhenItIsAPlainOne)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(Files::WriteAtomically(folder.filePath("plain"), "12345"));
    ASSERT_TRUE(QFile::link(folder.filePath("plain"), folder.filePath("link")));
    // Opening a pipe for reading normally blocks until someone writes to it, so a careless read
    // would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);

    EXPECT_EQ(Files::ReadPlainFile(folder.filePath("plain")), "12345");
    EXPECT_FALSE(Files::ReadPlainFile(folder.filePath("plain"), 4));
    for (const char* other : {"link", "pipe", "missing", ""})
        EXPECT_FALSE(Files::ReadPlainFile(folder.filePath(other))) << other;
}

TEST(Files, TheTemporaryFilesOfCutOffWritesAreRemovedAndNothingElse)
{
    const QTemporaryDir folder;
    // Each name is that of a game file with a dot and six letters added.
    const QStringList leftovers{"5.save.AbCdEf", "12_custom.save.qwerty", "UserData.dat.XYZabc", "Levels.bin.aaaaaa",
                                "preferences.json.MnOpQr"};
    // These miss the pattern narrowly: Ab1dEf contains a digit, damaged has seven letters, and the
    // last two have six letters but follow names that are not cleaned up.
    const QStringList kept{"5.save",        "5.save.damaged",   "5.save.damaged-2",
                           "5.save.Ab1dEf", "notes.txt.abcdef", "analytics.jsonl.abcdef"};
    for (const QString& name : leftovers + kept)
        ASSERT_TRUE(Files::WriteAtomically(folder.filePath(name), "bytes"));

    Files::RemoveUnfinishedWrites(folder.path());

    QStringList expected = kept;
    // Sorted because the folder is listed by name below.
    expected.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
}
