/*
 * Checks the file helpers and the serializer against real files, each test in a temporary folder
 * of its own that goes when the test ends.
 */
#include "data/DataRoom.h"

#include <gmock/gmock.h>

TEST(File, ReadsTextByItsByteOrderMarkAndWritesNone)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("text");
    // Without a byte order mark the file holds just the UTF-8 bytes of the text.
    File::WriteAllText(path, "Мат");
    EXPECT_EQ(File::ReadAllBytes(path), "Мат");

    // The first starts with the UTF-8 mark, the second with the little-endian UTF-16 one. Neither
    // mark may turn up in the text read.
    for (const QByteArray& bytes : {QByteArray("\xEF\xBB\xBFМат"), QByteArray("\xFF\xFE\x1C\x04\x30\x04\x42\x04")}) {
        File::WriteAllBytes(path, bytes);
        EXPECT_EQ(File::ReadAllText(path), "Мат");
    }

    File::Delete(path);
    // Deleting a file that is already gone is no error, whereas reading it throws.
    File::Delete(path);
    EXPECT_THROW(File::ReadAllText(path), FileError);
}

TEST(File, CopiesOverATargetAndRemovesWholeFolders)
{
    const QTemporaryDir folder;
    // Neither "a" nor "a/b" exists yet, so writing has to create the missing parent folders.
    File::WriteAllText(folder.filePath("a/b/from"), "new");
    // Longer than its replacement, so a copy that failed to cut the target short would leave a
    // visible tail.
    File::WriteAllText(folder.filePath("a/to"), "old and longer");
    File::Copy(folder.filePath("a/b/from"), folder.filePath("a/to"));
    EXPECT_EQ(File::ReadAllText(folder.filePath("a/to")), "new");
    // The listing stays on one level: "a/b/from" still exists but is not in it.
    EXPECT_EQ(Directory::GetFiles(folder.filePath("a"), "*"), QStringList{folder.filePath("a/to")});
    EXPECT_THROW(Directory::GetFiles(folder.filePath("a")), std::logic_error) << "a listing takes a pattern";

    Directory::DeleteDirectory(folder.filePath("a"));
    EXPECT_FALSE(Directory::Exists(folder.filePath("a")));
}

TEST(Serializer, WritesTheSameStreamWhetherOrNotCompressionIsAskedFor)
{
    const QTemporaryDir folder;
    const QStringList list{"one", "two"};
    ASSERT_TRUE(Serializer::SaveToFile(folder.filePath("compressed.bin"), list, true));
    EXPECT_EQ(File::ReadAllBytes(folder.filePath("compressed.bin")), Serializer::SaveToBytes(list));
}
