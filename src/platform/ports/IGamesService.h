#pragma once

#include "platform/engine/Callback.h"

#include <QUrl>

#include <optional>
#include <vector>

/// Sign-in, leaderboards and achievements. Every answer comes later, on the main thread.
class IGamesService
{
public:
    enum class SignInStatus
    {
        Success,
        UiSignInRequired,
        DeveloperError,
        NetworkError,
        InternalError,
        Canceled,
        AlreadyInProgress,
        Failed,
        NotAuthenticated
    };

    struct Player
    {
        QString Id;
        QString Name;
        /// Empty while there is no picture.
        QUrl Avatar;
    };

    struct Score
    {
        QString PlayerId;
        QString Formatted;
        /// The place in the ranking, from 1.
        int Rank = 0;
    };

    virtual ~IGamesService() = default;

    /// Makes the service ready for use, saved games included.
    virtual void Activate() = 0;
    /// May show the service's prompt, once.
    virtual void SignIn(Callback<SignInStatus> answer) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual Player LocalPlayer() const = 0;

    virtual void ReportScore(const QString& leaderboard, qint64 score, Callback<bool> answer) = 0;
    /// Answers with the best first, or with nothing on failure.
    virtual void LoadScores(const QString& leaderboard, Callback<const std::optional<std::vector<Score>>&> answer) = 0;
    /// A page of the ranking around the local player: page 0 has the player in its middle, each next page the rows
    /// below the one before. Nothing and the error's message on failure, and an empty page past the end.
    virtual void
    LoadPlayerCenteredScores(const QString& leaderboard, int pageSize, int page,
                             Callback<const std::optional<std::vector<Score>>&, const QString&> answer) = 0;
    virtual void LoadPlayers(const QStringList& ids, Callback<const std::vector<Player>&> answer) = 0;

    /// 100 percent unlocks the achievement.
    virtual void ReportProgress(const QString& achievement, double percent, Callback<bool> answer) = 0;
    virtual void IncrementAchievement(const QString& achievement, int steps, Callback<bool> answer) = 0;
    /// The ids of the game's achievements.
    virtual void LoadAchievements(Callback<const QStringList&> answer) = 0;

    /// The service's own screens.
    virtual void ShowLeaderboard(const QString& leaderboard) = 0;
    virtual void ShowAchievements() = 0;
};
