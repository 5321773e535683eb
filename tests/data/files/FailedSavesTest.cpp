#include "data/DataRoom.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

class FailedSavesTest : public testing::Test, public DataRoom
{};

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
            Directory::DeleteDirectory(Path(""));
            QDir().mkpath(Path(""));
            if (!obstacle.Make(Path(name))) {
                std::cout << "Cannot make " << obstacle.Name << " here\n";
                continue;
            }
            Launch();
            Play(MakeLevel(2), 20);
            User().ModifyBoostType(UserStorage::UserBoostType::Coins, 5);

            EXPECT_TRUE(File::Exists(Path(name)));
            EXPECT_TRUE(QFileInfo(Path(name) + ".damaged").exists()) << "kept, as a damaged file is";
            Launch();
            EXPECT_EQ(Store().Score(), 20);
            EXPECT_EQ(User().Coins(), 55);
            EXPECT_THAT(Store().LevelListItems, testing::Contains(testing::Field(&LevelListItem::LevelNumber, 2)));
        }
    }
}
