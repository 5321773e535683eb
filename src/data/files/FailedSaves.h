#pragma once

#include "platform/engine/Container.h"
#include "platform/storage/Files.h"

#include <array>
#include <map>

/// Writes the stores' save files, and tells the player in the window when one cannot be written: once, when a kind of
/// save begins to fail for a reason, and again only after every file of that kind has been written since. The stores
/// keep what they have in memory and write it again at their next save point.
class FailedSaves
{
public:
    /// What the player would lose.
    enum class What
    {
        Progress, ///< The levels and the list of saved levels.
        Wallet    ///< Coins, keys, energy, themes and solved daily puzzles.
    };

    static FailedSaves& Instance() { return Container::Current().Shared<FailedSaves>(); }

    /// Answers whether the file was written.
    bool Write(What what, const QString& path, const QByteArray& bytes);
    /// For a file that is no longer wanted, such as one that was deleted.
    void Forget(const QString& path);
    /// Whether the last save of some file failed.
    bool IsFailing() const;
    /// A text that tells the player that the game is saved, or, while a save is failing, what is not saved and why.
    QString Claim(const QString& savedText) const;

private:
    static QString TextOf(What what, Files::WriteFault fault);

    /// By what: the files that could not be written, and why.
    std::array<std::map<QString, Files::WriteFault>, 2> _failing;
};
