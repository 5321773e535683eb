#include "data/files/AppPath.h"

#include "data/files/File.h"
#include "framework/base/DebugLogger.h"
#include "framework/constants/ConstantGame.h"
#include "platform/ports/IHttpClient.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Configuration.h"
#include "platform/storage/Files.h"

#include <QDir>
#include <QUrl>

namespace {

// The values as Initialize sets them.
QString InitialSavesPath()
{
    return Resolve<AppFolders>().Data + "/Saves/";
}

QString InitialSavesCustomPath()
{
    return Resolve<AppFolders>().Data + "/Saves/Custom/";
}

QString InitialSavesAvatarPath()
{
    return Resolve<AppFolders>().Data + "/Saves/Avatar/";
}

QString InitialSavesOtherPath()
{
    return Resolve<AppFolders>().Data + "/Saves/Other/";
}

QString InitialLevelsPath()
{
    return Resolve<AppFolders>().Shipped + "/Levels/";
}

QString InitialShippedDataPath()
{
    return Resolve<AppFolders>().Shipped + "/";
}

QString InitialLevelsFile()
{
    return "Levels.bin";
}

QString InitialDailyFile()
{
    return "daily.bin";
}

QString InitialNewLockitFile()
{
    return "localization.bin";
}

QString InitialOneLangLockitFile()
{
    return "localization_{0}.bin";
}

QString InitialHost()
{
    return Resolve<Configuration>().DataServer;
}

QString InitialAppURL()
{
    return Resolve<Configuration>().StorePage;
}

} // namespace

void AppPath::Initialize()
{
    SetShippedDataPath(InitialShippedDataPath());
    SetNewLockitFile(InitialNewLockitFile());
    SetOneLangLockitFile(InitialOneLangLockitFile());
    SetLevelsFile(InitialLevelsFile());
    SetDailyFile(InitialDailyFile());
    SetHost(InitialHost());
    SetSavesPath(InitialSavesPath());
    SetLevelsPath(InitialLevelsPath());
    SetSavesCustomPath(InitialSavesCustomPath());
    SetSavesAvatarPath(InitialSavesAvatarPath());
    SetSavesOtherPath(InitialSavesOtherPath());

    try {
        for (const QString& folder : {SavesPath(), SavesCustomPath(), SavesAvatarPath(), SavesOtherPath()}) {
            Directory::CreateDirectory(folder);
            Files::RemoveUnfinishedWrites(folder);
        }
        // The preferences and the address for links lie above the saves, and are written the same way.
        Files::RemoveUnfinishedWrites(Resolve<AppFolders>().Data);
    } catch (const FileError& error) {
        // A start that gave up here would crash on a full or read-only disk; a game that cannot save can still be
        // played.
        qWarning("Cannot save to %s", error.what());
    }
    LoadLevels();
    DebugLogger::Log("[Init] AppPath complete");
}

QString AppPath::Read(Property property, QString (*initial)())
{
    const AppPath* paths = Container::Exists() ? TryResolve<AppPath>() : nullptr;
    if (paths && paths->_values[property])
        return *paths->_values[property];
    return initial();
}

void AppPath::Write(Property property, QString value)
{
    Resolve<AppPath>()._values[property] = std::move(value);
}

QString AppPath::SavesPath()
{
    return Read(SavesPathValue, InitialSavesPath);
}

void AppPath::SetSavesPath(QString value)
{
    Write(SavesPathValue, std::move(value));
}

QString AppPath::SavesCustomPath()
{
    return Read(SavesCustomPathValue, InitialSavesCustomPath);
}

void AppPath::SetSavesCustomPath(QString value)
{
    Write(SavesCustomPathValue, std::move(value));
}

QString AppPath::SavesAvatarPath()
{
    return Read(SavesAvatarPathValue, InitialSavesAvatarPath);
}

void AppPath::SetSavesAvatarPath(QString value)
{
    Write(SavesAvatarPathValue, std::move(value));
}

QString AppPath::SavesOtherPath()
{
    return Read(SavesOtherPathValue, InitialSavesOtherPath);
}

void AppPath::SetSavesOtherPath(QString value)
{
    Write(SavesOtherPathValue, std::move(value));
}

QString AppPath::LevelsPath()
{
    return Read(LevelsPathValue, InitialLevelsPath);
}

void AppPath::SetLevelsPath(QString value)
{
    Write(LevelsPathValue, std::move(value));
}

QString AppPath::ShippedDataPath()
{
    return Read(ShippedDataPathValue, InitialShippedDataPath);
}

void AppPath::SetShippedDataPath(QString value)
{
    Write(ShippedDataPathValue, std::move(value));
}

QString AppPath::ShownShippedFile(const QString& name)
{
    constexpr QChar LeftToRightIsolate(0x2066);
    constexpr QChar PopDirectionalIsolate(0x2069);
    return LeftToRightIsolate + QDir::toNativeSeparators(ShippedDataPath() + name) + PopDirectionalIsolate;
}

QString AppPath::LevelsFile()
{
    return Read(LevelsFileValue, InitialLevelsFile);
}

void AppPath::SetLevelsFile(QString value)
{
    Write(LevelsFileValue, std::move(value));
}

QString AppPath::DailyFile()
{
    return Read(DailyFileValue, InitialDailyFile);
}

void AppPath::SetDailyFile(QString value)
{
    Write(DailyFileValue, std::move(value));
}

QString AppPath::NewLockitFile()
{
    return Read(NewLockitFileValue, InitialNewLockitFile);
}

void AppPath::SetNewLockitFile(QString value)
{
    Write(NewLockitFileValue, std::move(value));
}

QString AppPath::OneLangLockitFile()
{
    return Read(OneLangLockitFileValue, InitialOneLangLockitFile);
}

void AppPath::SetOneLangLockitFile(QString value)
{
    Write(OneLangLockitFileValue, std::move(value));
}

QString AppPath::Host()
{
    return Read(HostValue, InitialHost);
}

void AppPath::SetHost(QString value)
{
    Write(HostValue, std::move(value));
}

QString AppPath::AppURL()
{
    return Read(AppURLValue, InitialAppURL);
}

void AppPath::SetAppURL(QString value)
{
    Write(AppURLValue, std::move(value));
}

QString AppPath::LockitFileOf(QString locale)
{
    return OneLangLockitFile().replace("{0}", locale.replace('-', '_'));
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

Routine AppPath::GetLevelString(QString path, Callback<const std::optional<QByteArray>&> handler)
{
    const QUrl address(path);
    if (address.scheme() != "http" && address.scheme() != "https") {
        // A file answers in the next frame too, as a request would.
        co_await NextFrame();
        try {
            handler(File::ReadAllBytes(path));
        } catch (const FileError& error) {
            DebugLogger::LogError("Cannot read " + QString(error.what()));
            handler(std::nullopt);
        }
        co_return;
    }

    std::optional<HttpResponse> answer;
    // Owns the request's answer: when the routine ends early, the answer finds nobody.
    QObject waiter;
    Resolve<IHttpClient>().Get(address, {&waiter, [&answer](const HttpResponse& response) { answer = response; }});
    std::optional<HttpResponse>* pending = &answer;
    co_await Until([pending] { return pending->has_value(); });

    if (!answer->Ok) {
        DebugLogger::LogError("Cannot read " + path);
        handler(std::nullopt);
        co_return;
    }
    handler(answer->Body);
}

void AppPath::ClearCache()
{
    try {
        // Every file, with a dot in its name or not.
        for (const QString& file : Directory::GetFiles(Resolve<AppFolders>().Cache, "*"))
            File::Delete(file);
    } catch (const std::exception& error) {
        qCritical("ClearCacheError: %s", error.what());
    }
}
