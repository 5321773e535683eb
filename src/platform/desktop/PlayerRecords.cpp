/*
 * Stores one JSON file per player, named after a hash of the player's name. Loading computes the
 * path from the name and reads that file, while listing reads the folder's files and drops those
 * whose stored name does not lead back to the file name. Saving rewrites the whole record, so a
 * caller that changes one number loads first.
 */
#include "platform/desktop/PlayerRecords.h"

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

#include <QCryptographicHash>

namespace {

constexpr qint64 LargestRecord = 64 * 1024;
constexpr qsizetype IdLength = 16;

// A missing or non-object member gives an empty map, and an entry that does not convert becomes 0
// instead of failing the record.
QMap<QString, qint64> ReadNumbers(const Json::Value& record, const char* name)
{
    QMap<QString, qint64> numbers;
    if (const auto object = record.find(name); object != record.end() && object->is_object()) {
        for (const auto& [key, value] : object->items())
            numbers.insert(QString::fromStdString(key), Json::As<uint>(value).value_or(0));
    }
    return numbers;
}

Json::Value WriteNumbers(const QMap<QString, qint64>& numbers)
{
    Json::Value object = Json::Value::object();
    for (const auto& [key, number] : numbers.asKeyValueRange())
        object[key.toStdString()] = number;
    return object;
}

// Only the name is required: without it there is no record, whereas missing scores or achievements
// give empty maps.
std::optional<PlayerRecord> ReadRecord(const QString& path)
{
    const std::optional<Json::Value> json =
        Json::Parse(Files::ReadPlainFile(path, LargestRecord).value_or(QByteArray()));
    const std::optional<QString> name = json ? Json::Member<QString>(*json, "name") : std::nullopt;
    if (!name)
        return std::nullopt;
    return PlayerRecord{*name, ReadNumbers(*json, "scores"), ReadNumbers(*json, "achievements")};
}

} // namespace

// The 16 hex digits are the first 64 bits of the hash, so the length of the name does not matter.
QString PlayerRecords::IdOf(const QString& name)
{
    return QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().first(IdLength);
}

std::vector<PlayerRecord> PlayerRecords::All() const
{
    std::vector<PlayerRecord> records;
    for (const QFileInfo& file : QDir(_folder).entryInfoList({"*.json"}, QDir::Files)) {
        // A folder that is synchronised may hold stray copies of a record under other names.
        if (const auto record = ReadRecord(file.filePath()); record && file.completeBaseName() == IdOf(record->Name))
            records.push_back(*record);
    }
    return records;
}

PlayerRecord PlayerRecords::Load(const QString& name) const
{
    PlayerRecord record = ReadRecord(PathOf(name)).value_or(PlayerRecord());
    // Set for a blank record too, since Save derives the path from the name.
    record.Name = name;
    return record;
}

bool PlayerRecords::Save(const PlayerRecord& record) const
{
    const QString path = PathOf(record.Name);
    if (QFile::exists(path) && !ReadRecord(path))
        Files::KeepAside(path);

    const Json::Value json{{"name", record.Name},
                           {"scores", WriteNumbers(record.Scores)},
                           {"achievements", WriteNumbers(record.Achievements)}};
    return Files::WriteAtomically(path, Json::Dump(json));
}
