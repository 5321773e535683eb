#pragma once

#include <QString>

#include <stdexcept>

/// A settings file that cannot be used. The message is one line, and never repeats a value from the file.
class ConfigurationError : public std::runtime_error
{
public:
    explicit ConfigurationError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The settings of one installation, as packaging/tavrin.conf explains them. An empty address turns its use off.
struct Configuration
{
    static constexpr int ScramblingKeyLength = 24;

    /// Reads the file at `path`. With an empty path: the user's own settings file if there is one, else the defaults.
    /// Throws ConfigurationError.
    static Configuration Load(const QString& path = {});

    /// Whether anything is set that needs a network.
    bool HasRemoteAddress() const;

    bool operator==(const Configuration&) const = default;

    /// Ends in a slash unless it is empty.
    QString DataServer;
    QString RemoteConfigAddress;
    QString StorePage;
    QString PlayersGroup;
    QString PuzzlePage;
    QString SupportMail;

    QString MailServer;
    int MailPort = 587;
    QString MailAccount;
    QString MailPassword;
    QString MailRecipient;
    /// The certificates that the mail server is checked against. Empty for the system's own.
    QString MailCertificates;

    /// Empty for a folder inside the data folder.
    QString SavedGamesFolder;
    QString LeaderboardId = "total_score";
    /// Nine, between commas.
    QString AchievementIds = "first_win,win_10,win_25,win_50,win_100,win_own,win_medium,win_hard,win_free";
    QString AdUnit = "rewarded";
    QString AdKeyword = "puzzle";
    /// Empty for the name of the user's login.
    QString PlayerName;
    QString ScramblingKey = "Tq7vR2nKx9LmB4cWz8HdY5sF";

    bool Development = false;
    bool MemoryOverlay = false;
};
