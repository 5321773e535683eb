#include "data/files/AppPath.h"

#include "data/files/File.h"
#include "framework/base/DebugLogger.h"
#include "framework/constants/ConstantGame.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Configuration.h"
#include "platform/storage/Files.h"

void AppPath::Initialize()
{
    try {
        for (const QString& folder : {SavesPath(), SavesCustomPath(), SavesAvatarPath(), SavesOtherPath()}) {
            Directory::CreateDirectory(folder);
            Files::RemoveUnfinishedWrites(folder);
        }
        // The preferences and the address for links lie above the saves, and are written the same way.
        Files::RemoveUnfinishedWrites(Resolve<AppFolders>().Data);
    } catch (const FileError& error) {
        // A game that cannot save can still be played.
        qWarning("Cannot save to %s", error.what());
    }
    LoadLevels();
    DebugLogger::Log("[Init] AppPath complete");
}

QString AppPath::SavesPath()
{
    return Resolve<AppFolders>().Data + "/Saves/";
}

QString AppPath::SavesCustomPath()
{
    return SavesPath() + "Custom/";
}

QString AppPath::SavesAvatarPath()
{
    return SavesPath() + "Avatar/";
}

QString AppPath::SavesOtherPath()
{
    return SavesPath() + "Other/";
}

QString AppPath::ShippedDataPath()
{
    return Resolve<AppFolders>().Shipped + "/";
}

QString AppPath::LevelsPath()
{
    return ShippedDataPath() + "Levels/";
}

QString AppPath::Host()
{
    return Resolve<Configuration>().DataServer;
}

QString AppPath::AppURL()
{
    return Resolve<Configuration>().StorePage;
}

QString AppPath::LockitFileOf(QString locale)
{
    return QString(OneLangLockitFile).replace("{0}", locale.replace('-', '_'));
}

QString AppPath::SaveFileOf(int levelNumber, bool isCustom)
{
    return QString::number(levelNumber) + (isCustom ? "_custom.save" : ".save");
}

QString AppPath::SaveFolderOf(bool isCustom)
{
    return isCustom ? SavesCustomPath() : SavesPath();
}

void AppPath::LoadLevels()
{
    const auto count = static_cast<int>(Directory::GetFiles(SavesCustomPath(), "*.save").size());
    ConstantGame::SetLevelCustomCount(count);
    DebugLogger::Log(QString("ConstantGame.LevelCustomCount = %1").arg(count));
}
