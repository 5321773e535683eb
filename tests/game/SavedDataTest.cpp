#include "data/files/File.h"
#include "data/levels/LevelManager.h"
#include "data/levels/LevelPack.h"
#include "data/user/UserStorage.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

TEST(SavedData, TheGameStartsOnTheShippedLevelsWhenEveryFileOfItsOwnIsGarbage)
{
    GameHarness game;
    for (const char* name : {"UserData.dat", "list.save", "0.save", "Custom/0_custom.save", "Other/Levels.bin",
                             "Other/daily.bin", "Other/localization.bin", "Other/localization_en_US.bin"})
        File::WriteAllText(game.DataPath("Saves/") + name, "{\"garbage");
    game.Start();

    const LevelManager& catalogue = LevelManager::Instance();
    EXPECT_EQ(LevelPack::FindFault(catalogue.LevelListAll), std::nullopt);
    EXPECT_EQ(LevelPack::FindFault(catalogue.DailyData.DailyLevels), std::nullopt);
    EXPECT_EQ(UserStorage::Instance().Coins(), 50);
}
