/*
 * Keeps games in a map from name to bytes, with fields that make opening, reading or writing fail.
 * The outcome is settled during the call and only the answer waits, so a committed game is in
 * Games before its callback runs.
 */
#pragma once

#include "platform/desktop/Later.h"
#include "platform/ports/ISavedGames.h"

#include <QMap>

/// Saved games in memory, which answer in the next frame.
class FakeSavedGames : public QObject, public ISavedGames
{
public:
    void Open(const QString& name, Source, Conflict, Callback<bool> answer) override
    {
        Opened += name;
        // With OpenAnswers at 0 the opening is never answered.
        for (int i = 0; i < OpenAnswers; ++i)
            Later(this, std::bind_front(answer, !Unopenable.contains(name)));
    }
    void Commit(const QString& name, const QByteArray& bytes, Callback<bool> answer) override
    {
        if (!IsFull) {
            Games[name] = bytes;
            Committed += name;
        }
        Later(this, std::bind_front(answer, !IsFull));
    }
    void Read(const QString& name, Callback<Status, const QByteArray&> answer) override
    {
        // Only the names in Unreadable fail. A name that was never committed reads as a success
        // with empty bytes.
        const bool isReadable = !Unreadable.contains(name);
        Later(this, std::bind_front(answer, isReadable ? Status::Success : Status::TimeoutError,
                                    isReadable ? Games.value(name) : QByteArray()));
    }
    void Delete(const QString& name) override { Games.remove(name); }

    QMap<QString, QByteArray> Games;
    QStringList Unopenable;
    QStringList Unreadable;
    bool IsFull = false;
    /// A service that is out of order may answer an opening more than once.
    int OpenAnswers = 1;

    QStringList Opened;
    QStringList Committed;
};
