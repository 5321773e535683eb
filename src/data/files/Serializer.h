#pragma once

#include "data/files/File.h"
#include "framework/device/SystemToolsWrapper.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <QDebug>
#include <QFile>
#include <QThreadPool>

#include <optional>

/// How a T is laid out in an MS-NRBF stream. A specialisation has
///     static Nrbf::Value Write(Nrbf::Graph&, const T&);
///     static T Read(const Nrbf::Value&);    // throws Nrbf::Error
template <typename T>
struct NrbfFormat;

/// A null QString is a null in the stream, and the other way round.
template <>
struct NrbfFormat<QString>
{
    static Nrbf::Value Write(Nrbf::Graph& graph, const QString& text)
    {
        return text.isNull() ? Nrbf::Value() : graph.Text(text.toStdString());
    }

    static QString Read(const Nrbf::Value& value) { return value.IsNull() ? QString() : FromUtf8(value.AsText()); }
    static QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }
};

/// Writes and reads the data files: the level pack, the daily list and the language tables.
namespace Serializer {

template <typename T>
QByteArray SaveToBytes(const T& serializableObject)
{
    Nrbf::Graph graph;
    graph.Root = NrbfFormat<T>::Write(graph, serializableObject);
    return QByteArray::fromStdString(Nrbf::Write(graph));
}

/// A failure goes to the error log, leaves the file as it was and answers false. The streams are never compressed,
/// whatever `compressed` asks. The file is replaced whole rather than written over from its start: a save that broke
/// off half-way would otherwise leave a damaged stream, and the answer lets a caller tell that a save failed.
template <typename T>
bool SaveToFile(const QString& fileName, const T& serializableObject, [[maybe_unused]] bool compressed = false)
{
    try {
        File::WriteAllBytes(fileName, SaveToBytes(serializableObject));
        return true;
    } catch (const FileError& error) {
        qCritical("Cannot save %s", error.what());
        return false;
    }
}

/// Saves a copy of the object on a worker thread, and returns at once.
template <typename T>
void SaveToFileAsync(const QString& fileName, T serializableObject, bool compressed = false)
{
    QThreadPool::globalInstance()->start(
        [fileName, object = std::move(serializableObject), compressed] { SaveToFile(fileName, object, compressed); });
}

/// Lets the file be read and written again, where a copy from elsewhere left it read-only. Not on API levels 21 and 22.
inline void SetNormalAttributesForFile(const QString& fileName)
{
    constexpr auto Normal =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
    const int apiLevel = SystemToolsWrapper::GetAndroidApiLevel();
    if (apiLevel != 21 && apiLevel != 22 && QFile::exists(fileName))
        QFile::setPermissions(fileName, Normal);
}

/// Nothing for a null root. Throws Nrbf::Error when the bytes are no stream of a T.
template <typename T>
std::optional<T> LoadFromStream(QByteArrayView stream)
{
    const Nrbf::Graph graph = Nrbf::Read({stream.begin(), stream.end()});
    if (graph.Root.IsNull())
        return std::nullopt;
    return NrbfFormat<T>::Read(graph.Root);
}

/// A failure goes to the error log and is answered with nothing.
template <typename T>
std::optional<T> LoadFromFile(const QString& fileName)
{
    try {
        return LoadFromStream<T>(File::ReadAllBytes(fileName));
    } catch (const FileError& error) {
        qCritical("Cannot read %s", error.what());
    } catch (const Nrbf::Error& error) {
        qCritical("Cannot read %s: %s", qUtf8Printable(fileName), error.what());
    }
    return std::nullopt;
}

} // namespace Serializer
