/*
 * Runs the data classes of the game on a temporary folder, with fakes for the clock, device,
 * network and servers. The constructor writes the shipped files, a test may replace them or change
 * the fakes, and Launch then builds a container and initializes the services. The fakes belong to
 * the room and the services to the container, so what a fake holds carries over from one launch to
 * the next, as do the files on disk.
 */
#pragma once

#include "data/DataFakes.h"
#include "data/files/AppPath.h"
#include "data/levels/LevelManager.h"
#include "data/levels/LevelPack.h"
#include "data/progress/LevelsStorage.h"
#include "framework/settings/AppSettings.h"
#include "platform/engine/FrameLoop.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Configuration.h"
#include "platform/storage/Preferences.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDevice.h"
#include "support/fakes/FakeNetworkStatus.h"

#include <QTemporaryDir>

// White mates with the rook from a1 to a8. The next position is its mirror image, where Black
// mates from a8 to a1.
constexpr const char* WhiteMateFen = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1";
constexpr const char* BlackMateFen = "r3k3/8/8/8/8/8/5PPP/6K1 b - - 0 1";

// Only the number and the type vary. IsCustom follows from the type, so the two cannot disagree.
inline LevelData MakeLevel(int number, LevelTargetEnum type = LevelTargetEnum::OtherLight)
{
    return {.LevelNumber = number,
            .PlayerMove = 1,
            .PieceColor = 1,
            .LevelType = type,
            .FEN = WhiteMateFen,
            .IsCustom = type == LevelTargetEnum::Custom};
}

// Numbers start at 0, so a pack of five holds levels 0 to 4.
inline LevelList MakePack(int size)
{
    LevelList levels;
    for (int number = 0; number < size; ++number)
        levels.push_back(MakeLevel(number));
    return levels;
}

/// The data room alone, without a window, on folders of its own. It ships five light levels until told otherwise.
class DataRoom
{
public:
    DataRoom()
    {
        // Written before any Launch, so a test can ship other content in between.
        Ship(AppPath::LevelsFile(), MakePack(5));
        Ship(AppPath::DailyFile(), QStringList(LevelPack::DailyListSize, WhiteMateFen));
    }

    template <typename T>
    void Ship(const QString& fileName, const T& content)
    {
        Serializer::SaveToFile(ShippedPath(fileName), content);
    }

    QString ShippedPath(const QString& fileName) const { return _folder.filePath("shipped/" + fileName); }
    /// A path below the saves folder.
    QString Path(const QString& name) const { return _folder.filePath("data/Saves/" + name); }

    /// Starts as the game does. A second call is the next run on the same folders.
    void Launch()
    {
        // Ends the last run, with the services its container owns, before anything of the next one
        // is made.
        _container.reset();
        Container& container = _container.emplace();
        container.Bind<FrameLoop>();
        container.Bind<AppFolders>(AppFolders{_folder.filePath("data"), _folder.filePath("shipped")});
        container.Bind<Configuration>(Settings);
        container.Bind<Preferences>(_folder.filePath("preferences.json"));
        // The objects provided here are members of the room. They outlive the container, and a
        // test can go on changing and reading them while the game runs.
        container.Provide<IClock>(Clock);
        container.Provide<IDevice>(Device);
        container.Provide<INetworkStatus>(Network);
        container.Provide<IRemoteValues>(Remote);
        container.Provide<IDataServer>(Server);
        container.Provide<ICloudSaves>(Cloud);
        container.Bind<LockedThemes, IThemeChoice>();
        container.Bind<AppPath>();
        container.Bind<UserStorage>();
        container.Bind<LevelManager>();
        container.Start();

        // Runs only after the container has started, in the order settings, user, catalogue,
        // progress store.
        AppSettings::Instance().Initialize();
        User().Init();
        Catalogue().Initialized();
        Store().Initialize();
    }

    static UserStorage& User() { return UserStorage::Instance(); }
    static LevelManager& Catalogue() { return LevelManager::Instance(); }
    static LevelsStorage& Store() { return LevelsStorage::Instance(); }

    /// Saves a game of the level, as a match does.
    static LevelProgressPtr Play(const LevelData& level, int score = 0)
    {
        const auto progress = std::make_shared<LevelProgress>();
        progress->LastFEN = BlackMateFen;
        progress->Score = score;
        // The same move is entered in both records, the one of all moves and the one of the
        // player's own.
        progress->_allMove[1] = progress->_playerMove[0] =
            MessageOnBoard(PlayerType::PlayerMove, "a1-a8", "", GameTypeEnum::WhiteRook);
        Store().UpdateLevelProgress(level, progress, "{}");
        return progress;
    }

    Configuration Settings;
    FakeClock Clock;
    FakeDevice Device;
    FakeNetworkStatus Network;
    TuningValues Remote;
    ManualDataServer Server;
    RecordingCloud Cloud;
    /// Owns the test's callbacks.
    QObject Listener;

private:
    QTemporaryDir _folder;
    // Declared after the folder and the fakes, so it is destroyed before them, and services that
    // still write or call out while closing find both in place.
    std::optional<Container> _container;
};
