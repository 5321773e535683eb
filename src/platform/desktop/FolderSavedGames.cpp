#include "platform/desktop/FolderSavedGames.h"

#include "platform/desktop/Later.h"
#include "platform/storage/Files.h"

#include <QRegularExpression>

namespace {

constexpr qint64 LargestSavedGame = 4 * 1024 * 1024;

} // namespace

void FolderSavedGames::Open(const QString& name, Source, Conflict, Callback<bool> answer)
{
    const bool isReady = PathOf(name) && QDir().mkpath(_folder);
    // A copy that a kill cut off leaves its temporary file, which a file-sync service would carry everywhere.
    if (isReady && !std::exchange(_hasClearedUp, true))
        Files::RemoveUnfinishedWrites(_folder);
    Later(this, std::bind_front(answer, isReady));
}

void FolderSavedGames::Commit(const QString& name, const QByteArray& bytes, Callback<bool> answer)
{
    const std::optional<QString> path = PathOf(name);
    Later(this, std::bind_front(answer, path && Files::WriteAtomically(*path, bytes)));
}

void FolderSavedGames::Read(const QString& name, Callback<Status, const QByteArray&> answer)
{
    const std::optional<QString> path = PathOf(name);
    if (!path) {
        Later(this, std::bind_front(answer, Status::BadInputError, QByteArray()));
        return;
    }
    const QFileInfo file(*path);
    const bool isPlain = file.isFile() && !file.isSymLink();
    // Whatever else stands there, such as a link to some other file, is no saved game, and the next save of this one
    // takes its place.
    if (!isPlain && (file.exists() || file.isSymLink()))
        qWarning("%s is passed over: it is not a plain file", qUtf8Printable(*path));
    const std::optional<QByteArray> content = isPlain ? Files::ReadPlainFile(*path, LargestSavedGame) : QByteArray();
    Later(this,
          std::bind_front(answer, content ? Status::Success : Status::InternalError, content.value_or(QByteArray())));
}

void FolderSavedGames::Delete(const QString& name)
{
    if (const std::optional<QString> path = PathOf(name))
        QFile::remove(*path);
}

std::optional<QString> FolderSavedGames::PathOf(const QString& name) const
{
    static const QRegularExpression plainName(R"(\A\w[\w.-]*\z)");
    return plainName.match(name).hasMatch() ? std::optional(_folder + '/' + name) : std::nullopt;
}
