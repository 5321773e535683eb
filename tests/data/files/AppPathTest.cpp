/*
 * Covers where the game keeps its files and how they are read, cleared and written. The AppPath
 * tests show that each value starts from the folders and settings of the running application, can
 * be set, and is forgotten with the next application. The others cover reading in a later frame,
 * clearing the cache, saving on a worker thread and file permissions. Some need only a DataRoom;
 * those that need frames or a cache folder start the whole engine through GameHarness.
 */
#include "data/files/AppPath.h"

#include "data/DataRoom.h"
#include "data/files/File.h"
#include "data/files/Serializer.h"
#include "data/levels/LevelPack.h"
#include "framework/base/RoutineManager.h"
#include "framework/constants/ConstantGame.h"
#include "platform/storage/AppFolders.h"
#include "support/GameHarness.h"
#include "support/LogWatch.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

TEST(AppPath, ReadsTheInitialValuesBeforeInitializeAndASetValueEverywhereAfter)
{
    DataRoom room;
    room.Settings.DataServer = "https://data.example/";
    room.Settings.StorePage = "https://store.example/tavrin";
    // Resolves the ".." and drops the closing slash, so the expected paths below can be put
    // together as plain text.
    const QString dataFolder = QDir::cleanPath(room.Path(".."));
    const QString shippedFolder = QDir::cleanPath(room.ShippedPath(""));
    const QString data = dataFolder + "/Saves/";
    const QString shipped = shippedFolder + '/';
    // Two applications that never start: what runs before Initialize reads no empty path, nor the last one's.
    for (int run = 0; run < 2; ++run) {
        // Lives for one round only, so the second round sees whether the value set at the end of
        // the first has survived.
        Container early;
        early.Bind<AppFolders>(AppFolders{dataFolder, shippedFolder});
        early.Bind<Configuration>(room.Settings);
        early.Bind<AppPath>();
        EXPECT_EQ(AppPath::SavesPath(), data) << run;
        AppPath::SetSavesPath("left by the last one");
    }
    room.Launch();
    // Pairs each getter with its setter and the value expected right after a launch, so that one
    // loop can check them all.
    const struct
    {
        QString (*Get)();
        void (*Set)(QString);
        QString Initial;
    } properties[] = {
        {AppPath::SavesPath, AppPath::SetSavesPath, data},
        {AppPath::SavesCustomPath, AppPath::SetSavesCustomPath, data + "Custom/"},
        {AppPath::SavesAvatarPath, AppPath::SetSavesAvatarPath, data + "Avatar/"},
        {AppPath::SavesOtherPath, AppPath::SetSavesOtherPath, data + "Other/"},
        {AppPath::LevelsPath, AppPath::SetLevelsPath, shipped + "Levels/"},
        {AppPath::ShippedDataPath, AppPath::SetShippedDataPath, shipped},
        {AppPath::LevelsFile, AppPath::SetLevelsFile, "Levels.bin"},
        {AppPath::DailyFile, AppPath::SetDailyFile, "daily.bin"},
        {AppPath::NewLockitFile, AppPath::SetNewLockitFile, "localization.bin"},
        {AppPath::OneLangLockitFile, AppPath::SetOneLangLockitFile, "localization_{0}.bin"},
        {AppPath::Host, AppPath::SetHost, "https://data.example/"},
        {AppPath::AppURL, AppPath::SetAppURL, "https://store.example/tavrin"},
    };
    // Values are set one after another, while later rows still expect their initial ones. Setting
    // the saves folder must therefore not move the custom folder below it.
    for (const auto& each : properties) {
        EXPECT_EQ(each.Get(), each.Initial);
        each.Set("set " + each.Initial);
        EXPECT_EQ(each.Get(), "set " + each.Initial);
    }
    // No setter of its own is used here: it follows the avatar folder set in the loop.
    EXPECT_EQ(AppPath::StorageDataPath(), "set " + data + "Avatar/");

    // Those who build on the values read the set ones too.
    const QString custom = data + "Elsewhere/";
    QDir().mkpath(custom);
    for (const char* name : {"1_custom.save", "2_custom.save"})
        File::WriteAllText(custom + name, "{}");
    AppPath::SetSavesCustomPath(custom);
    AppPath::SetOneLangLockitFile("texts_{0}.bin");
    AppPath::LoadLevels();
    // Counts the two files written to the folder that was just set, which shows that LoadLevels
    // looks there.
    EXPECT_EQ(ConstantGame::LevelCustomCount(), 2);
    EXPECT_EQ(AppPath::SaveFolderOf(true), custom);
    // The language takes the place of {0}, with its hyphen turned into an underscore.
    EXPECT_EQ(AppPath::LockitFileOf("pt-BR"), "texts_pt_BR.bin");

    // The next application starts again from the initial values.
    room.Launch();
    for (const auto& each : properties)
        EXPECT_EQ(each.Get(), each.Initial);
    // The folder set above is no longer looked at, and the initial one holds no custom levels.
    EXPECT_EQ(ConstantGame::LevelCustomCount(), 0);
}

TEST(AppPath, ReadsAFileInALaterFrameAndGivesNothingForAMissingOne)
{
    // Declared before the game, so it is still there when the game shuts down.
    LogWatch log;
    log.Allow("Cannot read");
    GameHarness game;
    game.Options.Settings.Development = true;
    game.StartEngine();
    const QString present = game.DataPath("present.txt");
    File::WriteAllText(present, "level 7");

    const struct
    {
        QString Path;
        std::optional<QByteArray> Expected;
    } cases[] = {{present, "level 7"}, {game.DataPath("missing.txt"), std::nullopt}};
    for (const auto& each : cases) {
        QObject owner;
        // The outer optional tells whether an answer has come, the inner one whether the file
        // could be read. A missing file is thus an answer that holds nothing, not silence.
        std::optional<std::optional<QByteArray>> answer;
        RoutineManager::StartRoutineStatic(AppPath::GetLevelString(
            each.Path, {&owner, [&answer](const std::optional<QByteArray>& bytes) { answer = bytes; }}));
        EXPECT_FALSE(answer.has_value()) << "the answer comes in a later frame";

        // Returns as soon as the answer is there; the number bounds the wait if it never comes.
        game.WaitInRealTime([&] { return answer.has_value(); }, 5);

        ASSERT_TRUE(answer.has_value()) << qPrintable(each.Path);
        EXPECT_EQ(*answer, each.Expected) << qPrintable(each.Path);
    }
    EXPECT_TRUE(log.Contains(" [Tavrin] Cannot read " + game.DataPath("missing.txt")));
}

TEST(AppPath, ClearsTheFilesOfTheCacheAndNothingElse)
{
    GameHarness game;
    game.StartEngine();
    const QString cache = Resolve<AppFolders>().Cache;
    QDir().mkpath(cache + "/inner");
    // The name without a dot would slip past a pattern such as "*.*", and the file in the inner
    // folder shows that the clearing does not descend.
    for (const char* name : {"a.bin", "no-dot", "inner/kept.bin"})
        File::WriteAllText(cache + '/' + name, "x");
    // Lies outside the cache and must survive.
    const QString save = AppPath::SavesPath() + "kept.save";
    File::WriteAllText(save, "x");

    AppPath::ClearCache();

    EXPECT_FALSE(File::Exists(cache + "/a.bin"));
    EXPECT_FALSE(File::Exists(cache + "/no-dot"));
    EXPECT_TRUE(File::Exists(cache + "/inner/kept.bin"));
    EXPECT_TRUE(File::Exists(save));
}

TEST(Serializer, SavesOnAWorkerThreadWhatTheCallerMayChangeAtOnce)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("list.bin");
    QStringList list{"one", "two"};

    Serializer::SaveToFileAsync(path, list);
    // The write may not have begun yet, so it must work on a copy of its own and not on this list.
    list.clear();
    // Waits for the global pool, which is where the save has to run for this to be enough.
    QThreadPool::globalInstance()->waitForDone();

    EXPECT_EQ(Serializer::LoadFromFile<QStringList>(path), (QStringList{"one", "two"}));
}

TEST(Serializer, MakesAReadOnlyFileWritableExceptOnApiLevels21And22)
{
    DataRoom room;
    const QString path = room.Path("Other/copied.bin");
    const struct
    {
        int ApiLevel;
        bool Writable;
    } cases[] = {{19, true}, {21, false}, {22, false}, {23, true}, {34, true}};
    for (const auto& each : cases) {
        // Set before the launch, so that the whole run sees the new level.
        room.Device.Api = each.ApiLevel;
        room.Launch();
        File::WriteAllText(path, "x");
        QFile::setPermissions(path, QFile::ReadOwner);

        Serializer::SetNormalAttributesForFile(path);
        // A path with no file must be passed over without an error, and no file may be created
        // there.
        Serializer::SetNormalAttributesForFile(path + ".missing");

        EXPECT_EQ(QFileInfo(path).permission(QFile::WriteOwner), each.Writable) << each.ApiLevel;
        EXPECT_FALSE(File::Exists(path + ".missing"));
        // On levels 21 and 22 the file is still read-only here, and the next round has to write it
        // again.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
}
