#pragma once

#include "platform/ports/ISavedGames.h"

/// Saved games as files of one folder, which several installations may share. A file is replaced whole, so the last
/// writer wins and there is never a conflict to resolve.
class FolderSavedGames : public QObject, public ISavedGames
{
public:
    explicit FolderSavedGames(QString folder) : _folder(std::move(folder)) {}

    void Open(const QString& name, Source source, Conflict conflict, Callback<bool> answer) override;
    void Commit(const QString& name, const QByteArray& bytes, Callback<bool> answer) override;
    void Read(const QString& name, Callback<Status, const QByteArray&> answer) override;
    void Delete(const QString& name) override;

private:
    /// Nothing for a name that is not a plain file name.
    std::optional<QString> PathOf(const QString& name) const;

    QString _folder;
    bool _hasClearedUp = false;
};
