#include "data/files/AppPath.h"

#include "data/files/File.h"
#include "data/files/Serializer.h"
#include "data/levels/LevelPack.h"
#include "framework/base/RoutineManager.h"
#include "platform/storage/AppFolders.h"
#include "support/GameHarness.h"
#include "support/LogWatch.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

TEST(AppPath, ReadsAFileInALaterFrameAndGivesNothingForAMissingOne)
{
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
        std::optional<std::optional<QByteArray>> answer;
        RoutineManager::StartRoutineStatic(AppPath::GetLevelString(
            each.Path, {&owner, [&answer](const std::optional<QByteArray>& bytes) { answer = bytes; }}));
        EXPECT_FALSE(answer.has_value()) << "the answer comes in a later frame";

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
    for (const char* name : {"a.bin", "no-dot", "inner/kept.bin"})
        File::WriteAllText(cache + '/' + name, "x");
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
    list.clear();
    QThreadPool::globalInstance()->waitForDone();

    EXPECT_EQ(Serializer::LoadFromFile<QStringList>(path), (QStringList{"one", "two"}));
}
