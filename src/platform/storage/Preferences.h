#pragma once

#include "platform/engine/Container.h"

#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <variant>

/// Small values that outlive the process: under each key a text, an integer or a real number. A key that is missing, or
/// holds another kind, reads as the fallback. Changes reach the disk soon after they are made, on Save and at the end.
class Preferences : public SingleInstance<Preferences>
{
public:
    /// Keeps the values in memory only.
    Preferences() = default;
    /// Reads the file. One that is damaged is kept aside, and the store starts empty.
    explicit Preferences(QString path);
    ~Preferences();

    bool HasKey(const QString& key) const { return _values.contains(key); }
    QString GetString(const QString& key, const QString& fallback = {}) const;
    int GetInt(const QString& key, int fallback = 0) const;
    float GetFloat(const QString& key, float fallback = 0) const;

    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void SetInt(const QString& key, int value) { Set(key, value); }
    /// What is not a finite number is stored as 0.
    void SetFloat(const QString& key, float value);
    void DeleteKey(const QString& key);
    void DeleteAll();

    /// Writes the file now if anything has changed. After a failure it tries again a little later.
    bool Save();

    /// Writes the file's bytes, and answers whether they were written.
    using Writer = std::function<bool(const QString& path, const QByteArray& bytes)>;
    /// Lets the game write the file the way it writes its other saves. An empty writer writes it directly.
    void SetWriter(Writer writer) { _writer = std::move(writer); }

private:
    using Value = std::variant<QString, int, float>;

    template <class T>
    T Get(const QString& key, const T& fallback) const;
    void Set(const QString& key, Value value);
    void SaveSoon();
    bool Load();

    QString _path;
    std::map<QString, Value> _values;
    QTimer _saveTimer;
    std::chrono::seconds _retryDelay{};
    Writer _writer;
    bool _isChanged = false;
};
