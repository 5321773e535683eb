/*
 * Checks a key-value store kept in a JSON file by opening the same path with a second object, so
 * that what counts is the file and not the memory of the first. The fixture gives each test a
 * temporary folder of its own. The tests cover the kinds of values, files that cannot be read as
 * an object, and saves that the disk refuses.
 */
#include "platform/storage/Preferences.h"

#include "support/fakes/FailingDisk.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PreferencesFile : public testing::Test
{
protected:
    QTemporaryDir Folder;
    // Must stay below Folder, since members are initialised in the order of their declaration.
    QString Path = Folder.filePath("preferences.json");
};

TEST_F(PreferencesFile, EachValueComesBackAsItsOwnKind)
{
    {
        // The inner block ends this store before the next one opens. Nothing here calls Save, so
        // the values must have reached the file by the time the destructor is through.
        Preferences first(Path);
        first.SetString("text", "1\n\"ü\"");
        first.SetInt("integer", INT_MIN);
        first.SetFloat("whole real", 3);
        first.SetFloat("real", 0.1F);
        first.SetFloat("not a number", NAN);
        first.SetInt("deleted", 1);
        first.DeleteKey("deleted");
    }

    const Preferences second(Path);
    EXPECT_EQ(second.GetString("text"), "1\n\"ü\"");
    EXPECT_EQ(second.GetInt("integer"), INT_MIN);
    EXPECT_EQ(second.GetFloat("whole real"), 3);
    EXPECT_EQ(second.GetFloat("real"), 0.1F);
    // NaN reads back as 0, not as the 1 passed here.
    EXPECT_EQ(second.GetFloat("not a number", 1), 0);
    EXPECT_FALSE(second.HasKey("deleted"));
    // A value asked for as another kind is not converted: the real 3 is no integer 3.
    EXPECT_EQ(second.GetInt("whole real"), 0);
    EXPECT_EQ(second.GetString("integer"), "");
}

TEST_F(PreferencesFile, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty)
{
    // Two of these still hold a readable "a" of 1, and even that must not be taken over from a
    // damaged file.
    for (const char* damaged : {"", R"({"a":1,"b)", "[1]", R"({"a":1,"b":[]})"}) {
        ASSERT_TRUE(Files::WriteAtomically(Path, damaged));

        EXPECT_FALSE(Preferences(Path).HasKey("a")) << damaged;
        EXPECT_EQ(Files::Read(Path + ".damaged"), damaged);
        // Otherwise the next round could pass on the copy that this one left.
        QFile::remove(Path + ".damaged");
    }
}

TEST_F(PreferencesFile, AFailedSaveKeepsTheOldValuesAndIsMadeUpByTheNext)
{
    Preferences store(Path);
    store.SetInt("key", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("key", 2);

    for (const Files::WriteStep step : FailingDisk::EveryStep) {
        const FailingDisk disk(step);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(Preferences(Path).GetInt("key"), 1);
    }
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Preferences(Path).GetInt("key"), 2);
}

} // namespace
