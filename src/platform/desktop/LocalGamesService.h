#pragma once

#include "platform/desktop/PlayerRecords.h"
#include "platform/ports/IGamesService.h"

/// The desktop's games service: a profile without an account. Everyone who uses the same folder is on the leaderboard.
class LocalGamesService : public QObject, public IGamesService
{
public:
    /// An empty `playerName` stands for the name of the user's login.
    LocalGamesService(const QString& folder, const QString& playerName);

    void Activate() override { _isActive = true; }
    void SignIn(Callback<SignInStatus> answer) override;
    bool IsSignedIn() const override { return _isSignedIn; }
    Player LocalPlayer() const override;

    void ReportScore(const QString& leaderboard, qint64 score, Callback<bool> answer) override;
    void LoadScores(const QString& leaderboard, Callback<const std::optional<std::vector<Score>>&> answer) override;
    void LoadPlayerCenteredScores(const QString& leaderboard, int pageSize, int page,
                                  Callback<const std::optional<std::vector<Score>>&, const QString&> answer) override;
    void LoadPlayers(const QStringList& ids, Callback<const std::vector<Player>&> answer) override;

    void ReportProgress(const QString& achievement, double percent, Callback<bool> answer) override;
    void IncrementAchievement(const QString& achievement, int steps, Callback<bool> answer) override;
    void LoadAchievements(Callback<const QStringList&> answer) override;

    void ShowLeaderboard(const QString& leaderboard) override;
    void ShowAchievements() override;

private:
    std::vector<PlayerRecord> Ranking(const QString& leaderboard) const;
    /// `advance` is given the steps made and the steps needed, and answers the new number of steps made.
    bool Advance(const QString& achievement, const std::function<qint64(qint64, int)>& advance);

    PlayerRecords _records;
    QString _playerName;
    bool _isActive = false;
    bool _isSignedIn = false;
};
