#pragma once

#include "platform/engine/Callback.h"

#include <QByteArray>

#include <array>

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

    /// How a read ended.
    enum class Status
    {
        Success,
        TimeoutError,
        InternalError,
        AuthenticationError,
        BadInputError
    };

    static QString NameOf(Status status)
    {
        constexpr std::array Names{"Success", "TimeoutError", "InternalError", "AuthenticationError", "BadInputError"};
        return Names.at(static_cast<std::size_t>(status));
    }

    virtual ~ISavedGames() = default;
    virtual void Open(const QString& name, Source source, Conflict conflict, Callback<bool> answer) = 0;
    virtual void Commit(const QString& name, const QByteArray& bytes, Callback<bool> answer) = 0;
    /// The bytes are empty unless the status is Success.
    virtual void Read(const QString& name, Callback<Status, const QByteArray&> answer) = 0;
    virtual void Delete(const QString& name) = 0;
};
