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

/// The values as Initialize sets them, in the order of AppPath::Property.
constexpr std::array<QString (*)(), AppPath::PropertyCount> InitialValues{
    [] { return Resolve<AppFolders>().Data + "/Saves/"; },
    [] { return Resolve<AppFolders>().Data + "/Saves/Custom/"; },
    [] { return Resolve<AppFolders>().Data + "/Saves/Avatar/"; },
    [] { return Resolve<AppFolders>().Data + "/Saves/Other/"; },
    [] { return Resolve<AppFolders>().Shipped + "/Levels/"; },
    [] { return Resolve<AppFolders>().Shipped + "/"; },
    [] { return QString("Levels.bin"); },
    [] { return QString("daily.bin"); },
    [] { return QString("localization.bin"); },
    [] { return QString("localization_{0}.bin"); },
    [] { return Resolve<Configuration>().DataServer; },
    [] { return Resolve<Configuration>().StorePage; },
};

} // namespace

void AppPath::Initialize()
{
    // In the order in which the values are documented to be set; the store page's address is set when first read.
    for (const Property property :
         {ShippedDataPathValue, NewLockitFileValue, OneLangLockitFileValue, LevelsFileValue, DailyFileValue, HostValue,
          SavesPathValue, LevelsPathValue, SavesCustomPathValue, SavesAvatarPathValue, SavesOtherPathValue})
        Write(property, InitialValues[property]());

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

QString AppPath::Read(Property property)
{
    const AppPath* paths = Container::Exists() ? TryResolve<AppPath>() : nullptr;
    if (paths && paths->_values[property])
        return *paths->_values[property];
    return InitialValues[property]();
}

void AppPath::Write(Property property, QString value)
{
    Resolve<AppPath>()._values[property] = std::move(value);
}

QString AppPath::ShownShippedFile(const QString& name)
{
    constexpr QChar LeftToRightIsolate(0x2066);
    constexpr QChar PopDirectionalIsolate(0x2069);
    return LeftToRightIsolate + QDir::toNativeSeparators(ShippedDataPath() + name) + PopDirectionalIsolate;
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
