/*
 * Checks the map's helpers: numbers read from object names, avatar textures, the screen scale and
 * the search for components. The first two need no game data, and the last test launches a
 * DataRoom of its own for the screen size.
 */
#include "data/map/HelperLevel.h"

#include "data/DataRoom.h"

#include <gmock/gmock.h>

TEST(HelperLevel, ReadsALevelsNumberFromItsObjectsName)
{
    // Names count levels from 1 and the result from 0, so "lv_12" gives 11. The digits may also
    // stand before the underscore. A name without a number, or with letters mixed into it, gives
    // -1.
    const std::pair<const char*, int> cases[] = {{"lv_12", 11}, {"1_", 0}, {"lv_", -1}, {"lv_1x", -1}};
    for (const auto& [name, number] : cases) {
        QObject level;
        level.setObjectName(name);
        EXPECT_EQ(HelperLevel::GetLevelNumber(&level), number) << name;
    }
}

TEST(HelperLevel, LoadsTheAvatarsByTheirResourcePaths)
{
    EXPECT_EQ(HelperLevel::LoadTextureAvatar(1),
              HelperLevel::LoadTexture("Textures/UI/GameScene/HUD/GirlAvatarCircle"));
    EXPECT_EQ(HelperLevel::LoadTextureAvatar(0), HelperLevel::LoadTexture("Textures/UI/GameScene/HUD/BoyAvatarCircle"));
    // An index of -1 falls back to the same picture as 1.
    EXPECT_EQ(HelperLevel::LoadTextureAvatar(-1), HelperLevel::LoadTextureAvatar(1));
    // A missing texture loads as empty, as the last check shows. Without this line the comparisons
    // above would also hold if no picture had been found.
    EXPECT_NE(HelperLevel::LoadTextureAvatar(0), HelperLevel::LoadTextureAvatar(1));
    EXPECT_TRUE(HelperLevel::LoadTexture("Textures/UI/GameScene/HUD/GirlAvatar").isEmpty());
}

TEST(HelperLevel, ScalesByTheScreenAndFindsComponentsByName)
{
    DataRoom room;
    room.Device.Screen = {1080, 1920};
    room.Launch();
    EXPECT_FLOAT_EQ(HelperLevel::GetScale(), 0.75f);

    QObject map;
    std::vector<Component*> components;
    for (const char* name : {"Avatar_1", "lv_2"}) {
        // The map is the parent and deletes these objects, so the component pointers are good for
        // as long as the map lives.
        auto* object = new QObject(&map);
        object->setObjectName(name);
        components.push_back(AddComponent<Component>(object));
    }
    EXPECT_THAT(HelperLevel::GetComponentsByTypeAndNamePart<Component>(&map, "lv"),
                testing::ElementsAre(components[1]));
}
