#pragma once

#include "platform/engine/Callback.h"

#include <QByteArray>

#include <optional>

/// The signed-in player's saved games, by name. A saved game is opened before each use; one that does not exist opens
/// as an empty one. Every answer comes later, on the main thread.
class ISavedGames
{
public:
    enum class Source
    {
        NetworkOnly,
        CacheOrNetwork
    };

    /// Which copy stands when two devices have written at once.
    enum class Conflict
    {
        MostRecentlySaved,
        LongestPlayTime
    };

    virtual ~ISavedGames() = default;
    virtual void Open(const QString& name, Source source, Conflict conflict, Callback<bool> answer) = 0;
    virtual void Commit(const QString& name, const QByteArray& bytes, Callback<bool> answer) = 0;
    /// Answers with nothing on failure.
    virtual void Read(const QString& name, Callback<const std::optional<QByteArray>&> answer) = 0;
    virtual void Delete(const QString& name) = 0;
};
