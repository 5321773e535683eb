#pragma once

#include <QUrl>

/// One row of the leaderboard.
struct UserData
{
    QString Rank;
    QString UserId;
    QString UserName;
    QString Score;
    /// Empty when the player has no picture.
    QUrl Avatar;
};
