/*
 * Keeps the values in memory and mirrors them to one JSON object, which is read at construction
 * and written whole. A change sets a flag and sees that a timer runs; the timer, a caller or the
 * destructor then runs Save, which does nothing while the flag is clear. A write that fails leaves
 * the flag set and starts the timer again with a longer delay.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

#include <QFile>

#include <cmath>

namespace {
constexpr std::chrono::seconds SaveDelay{2};
/// After a failed write: a full disk may have room again by then, and a kill would lose what waited for the next
/// change. The delay doubles with each failure, up to the longest.
constexpr std::chrono::seconds FirstRetryDelay{5};
constexpr std::chrono::seconds LongestRetryDelay{80};
constexpr int Indent = 2;
} // namespace

Preferences::Preferences(QString path) : _path(std::move(path)), _retryDelay(FirstRetryDelay)
{
    _saveTimer.setSingleShot(true);
    _saveTimer.callOnTimeout([this] { Save(); });

    // A missing file is no damage. Load may fail halfway, with some values already in the map, so
    // these are cleared.
    if (QFile::exists(_path) && !Load()) {
        _values.clear();
        Files::KeepAside(_path);
    }
}

Preferences::~Preferences()
{
    try {
        Save();
    } catch (const std::exception& error) {
        qWarning("The preferences were not saved: %s", error.what());
    }
}

// The type of the fallback picks the kind, with no conversion: after SetInt(key, 3), GetFloat(key,
// 1) answers 1.
template <class T>
T Preferences::Get(const QString& key, const T& fallback) const
{
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

QString Preferences::GetString(const QString& key, const QString& fallback) const
{
    return Get(key, fallback);
}

int Preferences::GetInt(const QString& key, int fallback) const
{
    return Get(key, fallback);
}

float Preferences::GetFloat(const QString& key, float fallback) const
{
    return Get(key, fallback);
}

// JSON has no NaN or infinity. They would be written as null, for which Load refuses the whole
// file.
void Preferences::SetFloat(const QString& key, float value)
{
    Set(key, std::isfinite(value) ? value : 0.0F);
}

void Preferences::Set(const QString& key, Value value)
{
    if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value)
        return;
    _values[key] = std::move(value);
    SaveSoon();
}

void Preferences::DeleteKey(const QString& key)
{
    if (_values.erase(key) > 0)
        SaveSoon();
}

void Preferences::DeleteAll()
{
    _values.clear();
    SaveSoon();
}

void Preferences::SaveSoon()
{
    // Without a path the flag is never set, so Save answers true and writes nothing.
    if (_path.isEmpty())
        return;
    _isChanged = true;
    // A running timer is left alone, so a steady stream of changes cannot put the write off.
    if (!_saveTimer.isActive())
        _saveTimer.start(SaveDelay);
}

bool Preferences::Save()
{
    if (!_isChanged)
        return true;
    _saveTimer.stop();

    Json::Value file = Json::Value::object();
    for (const auto& [key, value] : _values)
        file[key.toStdString()] = std::visit([](const auto& held) { return Json::Value(held); }, value);
    const QByteArray bytes = Json::Dump(file, Indent) + '\n';
    _isChanged = !(_writer ? _writer(_path, bytes) : Files::WriteAtomically(_path, bytes));
    if (_isChanged) {
        _saveTimer.start(_retryDelay);
        // The waits are 5, 10, 20, 40 and then 80 seconds, until a write succeeds.
        _retryDelay = std::min(_retryDelay * 2, LongestRetryDelay);
    } else {
        _retryDelay = FirstRetryDelay;
    }
    return !_isChanged;
}

bool Preferences::Load()
{
    const auto file = Json::Parse(Files::Read(_path).value_or(QByteArray()));
    if (!file || !file->is_object())
        return false;

    // A real number is always written with a point or an exponent, so each kind comes back as it was.
    for (const auto& member : file->items()) {
        Value& value = _values[QString::fromStdString(member.key())];
        // As<float> takes whole numbers too, so As<int> must come first. 3000000000 does not fit
        // an int and comes back as a real number. Any other kind, such as true or null, fails the
        // whole file.
        if (const auto text = Json::As<QString>(member.value()))
            value = *text;
        else if (const auto integer = Json::As<int>(member.value()))
            value = *integer;
        else if (const auto real = Json::As<float>(member.value()))
            value = *real;
        else
            return false;
    }
    return true;
}
