/*
 * Sets values through UserFile, blocks the disk and relaunches, to show that a value is stored as
 * soon as it is set.
 */
#include "data/user/UserFile.h"

#include "data/DataRoom.h"
#include "support/fakes/FailingDisk.h"

#include <gmock/gmock.h>

TEST(UserFile, SavesEachValueAsItIsSet)
{
    DataRoom room;
    room.Launch();
    UserFile::Instance()->SetInt("count", 4);
    UserFile::Instance()->SetJSONObject("object", {{"b", 1}, {"a", 2}});

    // Nothing that is written from here on reaches the disk.
    const FailingDisk disk;
    // The deletion holds only in memory, so the relaunch below reads the 4 stored earlier.
    UserFile::Instance()->Delete("count");
    EXPECT_EQ(UserFile::Instance()->GetInt("count", -1), -1);
    room.Launch();

    EXPECT_EQ(UserFile::Instance()->GetInt("count"), 4);
    EXPECT_EQ(UserFile::Instance()->GetString("object"), R"({"b":1,"a":2})");
    EXPECT_EQ(UserFile::Instance()->GetJSONObject("object")->at("a"), 2);
    EXPECT_FALSE(UserFile::Instance()->GetJSONObject("missing"));
}
