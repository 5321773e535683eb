#pragma once

#include <QMap>
#include <QString>

#include <vector>

struct PlayerRecord
{
    QString Name;
    /// The best score, by leaderboard.
    QMap<QString, qint64> Scores;
    /// The steps made, by achievement.
    QMap<QString, qint64> Achievements;
};

/// The players of the local games service, one JSON file each. A player is known by name, so installations that share
/// the folder and the name share a record. Nothing is held in memory, since another installation may write at any time.
class PlayerRecords
{
public:
    explicit PlayerRecords(QString folder) : _folder(std::move(folder)) {}

    /// Safe as a file name, whatever the player is called.
    static QString IdOf(const QString& name);

    /// Those that can be read.
    std::vector<PlayerRecord> All() const;
    /// A blank record for a new player.
    PlayerRecord Load(const QString& name) const;
    /// A file that cannot be read is kept aside first.
    bool Save(const PlayerRecord& record) const;

private:
    QString PathOf(const QString& name) const { return _folder + '/' + IdOf(name) + ".json"; }

    QString _folder;
};
