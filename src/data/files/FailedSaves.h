#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Container.h"
#include "platform/storage/Files.h"

#include <QThreadPool>

#include <array>
#include <map>
#include <mutex>

/// Writes the stores' save files, and tells the player in the window when one cannot be written: once, when a kind of
/// save begins to fail for a reason, and again only after every file of that kind has been written since, or when
/// something that the player has just won, paid or chosen is lost with it. The stores keep what they have in memory and
/// write it again at their next save point.
class FailedSaves
{
public:
    /// What the player would lose.
    enum class What
    {
        Progress, ///< The levels and the list of saved levels.
        Wallet,   ///< Coins, keys, energy, themes and solved daily puzzles.
        Settings  ///< The player's choices, and what the game remembers between runs.
    };

    static FailedSaves& Instance() { return Container::Current().Shared<FailedSaves>(); }

    FailedSaves();
    /// Waits for the writes in flight.
    ~FailedSaves();
    FailedSaves(const FailedSaves&) = delete;
    FailedSaves& operator=(const FailedSaves&) = delete;

    /// Answers whether the file was written. A write of the same file that is in flight ends first.
    bool Write(What what, const QString& path, const QByteArray& bytes);
    /// Writes the file on a worker thread, from the bytes that `bytes` makes there out of what it holds, and tells
    /// `written` on this thread whether the file was written. A write of the same file that comes later, of either
    /// kind, takes the place of this one; then `written` is not called.
    void WriteSoon(What what, const QString& path, std::function<QByteArray()> bytes, Callback<bool> written);
    /// Waits for the writes in flight, and hands out their answers now.
    void Finish();

    /// For a file that is no longer wanted, such as one that was deleted.
    void Forget(const QString& path);
    /// Whether the last save of some file failed.
    bool IsFailing() const;
    /// For the moment when the player has won, paid or chosen something: while saves of this kind fail, the player is
    /// told so again, unless the window is telling of a failed save already.
    void Remind(What what);
    /// A text that tells the player that the game is saved, or, while a save is failing, what is not saved and why.
    QString Claim(const QString& savedText) const;
    /// Logs each file that could not be written, for the end of the game.
    void LogLoss() const;

private:
    /// A write on the worker thread.
    struct Flight
    {
        What Kind = What::Progress;
        std::function<QByteArray()> Bytes;
        quint64 Number = 0;
        bool IsWritten = false;
        Files::WriteFault Fault = Files::WriteFault::NotWritable;
    };

    static QString TextOf(What what, Files::WriteFault fault);
    /// After a held save has gone to the disk, or been refused.
    static void Settle(What what, const QString& path, const Files::WriteFault* refused);
    void Account(What what, const QString& path, bool isWritten, Files::WriteFault fault);
    void Tell(const QString& text);
    void Fly(const QString& path);
    void Land();

    /// By what: the files that could not be written, and why.
    std::array<std::map<QString, Files::WriteFault>, 3> _failing;
    /// By file, the number of its latest write. The answer of an older one has no more worth.
    std::map<QString, quint64> _latest;
    quint64 _writes = 0;
    std::map<QString, Callback<bool>> _answers;
    /// Files with a write on the worker that has not been answered yet.
    std::map<QString, int> _flying;
    /// The game time until which a toast of a failed save is still in the window.
    double _toldUntil = -1;

    /// One thread, so that two writes of one file never overlap, and the later one lands last.
    QThreadPool _worker;
    std::unique_ptr<QObject> _receiver;
    /// Guards the two below, which the worker shares.
    std::mutex _mutex;
    std::map<QString, Flight> _waiting;
    std::vector<std::pair<QString, Flight>> _landed;
};
