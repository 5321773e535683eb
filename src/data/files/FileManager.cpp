#include "data/files/FileManager.h"

#include "data/files/AppPath.h"
#include "data/files/IDataServer.h"
#include "data/files/Lockit.h"
#include "data/levels/LevelPack.h"
#include "framework/base/DebugLogger.h"
#include "framework/constants/DateTimeExtensions.h"
#include "framework/settings/AppSettings.h"

#include <QDir>
#include <QSet>

namespace {

template <typename T>
std::optional<T> CheckEmbeddedVersion(const QString& fileName)
{
    const QString path = AppPath::ShippedDataPath() + fileName;
    return File::Exists(path) ? Serializer::LoadFromFile<T>(path) : std::nullopt;
}

/// The first level of the shipped pack that `pack` lacks. The saves go by level number, so a pack that dropped one
/// would lose the player's progress on it.
std::optional<QString> FindLostLevel(const LevelList& pack)
{
    const std::optional<LevelList> shipped = CheckEmbeddedVersion<LevelList>(AppPath::LevelsFile());
    if (!shipped)
        return std::nullopt;
    QSet<int> numbers;
    for (const LevelData& level : pack)
        numbers.insert(level.LevelNumber);
    for (const LevelData& level : *shipped) {
        if (!numbers.contains(level.LevelNumber))
            return QString("it lacks level %1 of the shipped pack").arg(level.LevelNumber);
    }
    return std::nullopt;
}

/// Reads a file that came from outside. Throws unless the game can rely on what it holds.
template <typename T>
T ReadChecked(const QByteArray& bytes)
{
    std::optional<T> content = Serializer::LoadFromStream<T>(bytes);
    if (!content)
        throw Nrbf::Error("the stream holds nothing");
    if constexpr (requires { LevelPack::FindFault(*content); }) {
        if (const auto fault = LevelPack::FindFault(*content))
            throw Nrbf::Error(fault->toStdString());
    }
    if constexpr (std::same_as<T, LevelList>) {
        if (const auto fault = FindLostLevel(*content))
            throw Nrbf::Error(fault->toStdString());
    }
    return std::move(*content);
}

template <typename T>
std::optional<T> CheckDownloadedFile(const QString& fileName)
{
    try {
        return ReadChecked<T>(File::ReadAllBytes(AppPath::SavesOtherPath() + fileName));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// Hands the local copy to `handler`, and answers whether there was one.
template <typename T>
bool SearchForLocalFile(const QString& fileName, const Callback<const T&>& handler)
{
    std::optional<T> content = CheckDownloadedFile<T>(fileName);
    if (!content)
        content = CheckEmbeddedVersion<T>(fileName);
    if (content)
        handler(*content);
    return content.has_value();
}

/// Checks a download, keeps it and hands it on.
template <typename T>
IDataServer::Handler Receiver(QObject* owner, const QString& fileName, Callback<const T&> handler, auto storeDate)
{
    return {owner, [=](const QByteArray& bytes, const QDateTime& date) {
                T content;
                try {
                    content = ReadChecked<T>(bytes);
                } catch (const Nrbf::Error& error) {
                    qWarning("The downloaded %s is refused: %s", qUtf8Printable(fileName), error.what());
                    return;
                }
                // A date without its file would keep the next start from asking again.
                if (Serializer::SaveToFile(AppPath::SavesOtherPath() + fileName, content))
                    storeDate(date);
                handler(content);
            }};
}

/// Asks the server. A request that cannot even be made is logged: the local copy serves as it is.
void Ask(const std::function<void()>& request)
{
    try {
        request();
    } catch (const std::exception& error) {
        DebugLogger::LogError(error.what());
    }
}

/// Earlier versions kept one date for every language file, and set it when they had stored a download. So it is the
/// date of the language file that was downloaded last.
void AdoptSharedLockitDate()
{
    const std::optional<QDateTime> date = AppSettings::TakeSharedLockitFileDate();
    if (!date || *date <= DateTimeExtensions::MinValue())
        return;
    const QFileInfoList files =
        QDir(AppPath::SavesOtherPath()).entryInfoList({AppPath::LockitFileOf("*")}, QDir::Files, QDir::Time);
    if (!files.isEmpty())
        AppSettings::SetLockitFileDate(files.front().fileName(), *date);
}

} // namespace

template <typename T>
void FileManager::GetLevelsInfo(const QString& filename, bool force, Callback<const T&> handler)
{
    const bool forceNewVersion = !force && !SearchForLocalFile(filename, handler);
    auto* server = TryResolve<IDataServer>();
    if (!server)
        return;

    // Each file has its own date, so that an update of one does not hide that of the other.
    constexpr bool IsDaily = std::same_as<T, QStringList>;
    const auto storeDate = [](const QDateTime& date) {
        IsDaily ? AppSettings::SetDailyFileDate(date) : AppSettings::SetLevelFileDate(date);
    };
    Ask([&] {
        server->GetLevelInfo(filename, forceNewVersion, Receiver(this, filename, handler, storeDate),
                             IsDaily ? AppSettings::DailyFileDate() : AppSettings::LevelFileDate());
    });
}

template void FileManager::GetLevelsInfo(const QString&, bool, Callback<const LevelList&>);
template void FileManager::GetLevelsInfo(const QString&, bool, Callback<const QStringList&>);

void FileManager::GetOneLanguageLockit(bool force, const QString& locale,
                                       Callback<const OneLanguageLockitInfo&> handler)
{
    AdoptSharedLockitDate();
    const QString fileName = AppPath::LockitFileOf(locale);
    const bool forceNewVersion = !force && !SearchForLocalFile(fileName, handler);

    const auto storeDate = [fileName](const QDateTime& date) { AppSettings::SetLockitFileDate(fileName, date); };
    if (auto* server = TryResolve<IDataServer>())
        Ask([&] { server->GetOneLangLockit(fileName, forceNewVersion, Receiver(this, fileName, handler, storeDate)); });
}

void FileManager::GetLocalization(bool force, const Callback<const NewLockitInfo&>& handler)
{
    if (!force)
        SearchForLocalFile(AppPath::NewLockitFile(), handler);
}
