#include "platform/storage/Files.h"

#include <QDir>
#include <QSaveFile>

namespace Files {

namespace {
WriteGate writeGate;
}

std::optional<QByteArray> Read(const QString& path, qint64 maxSize)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > maxSize)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool WriteAtomically(const QString& path, const QByteArray& bytes)
{
    const auto may = [&path](WriteStep step) { return !writeGate || writeGate(step, path); };

    QSaveFile file(path);
    const bool isOpen = may(WriteStep::MakeFolder) && QDir().mkpath(QFileInfo(path).absolutePath()) &&
                        may(WriteStep::Open) && file.open(QIODevice::WriteOnly);
    // Flushed by hand: commit() does not notice a failure of its own flush, and would put a short file in place.
    const bool isWritten = isOpen && may(WriteStep::Write) && file.write(bytes) == bytes.size() && file.flush();
    if (isWritten && may(WriteStep::Commit) && file.commit())
        return true;

    qInfo("Cannot write %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
    return false;
}

QString AsidePath(const QString& path)
{
    QString aside = path + ".damaged";
    for (int copy = 2; QFile::exists(aside); ++copy)
        aside = path + ".damaged-" + QString::number(copy);
    return aside;
}

QString KeepAside(const QString& path)
{
    const QString aside = AsidePath(path);
    if (!QFile::rename(path, aside))
        return {};
    qInfo("A damaged file is kept as %s", qUtf8Printable(aside));
    return aside;
}

void SetWriteGate(WriteGate gate)
{
    writeGate = std::move(gate);
}

} // namespace Files
