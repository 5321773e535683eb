/*
 * Serves sign-in, scores, players and achievements from public fields. The answers go through
 * Later with values copied at the time of the request, so changing a field afterwards does not
 * alter an answer already under way. Posted scores and opened screens are only recorded.
 */
#pragma once

#include "platform/desktop/Later.h"
#include "platform/ports/IGamesService.h"

#include <QMap>

/// A games service with one leaderboard, which answers in the next frame.
class FakeGamesService : public QObject, public IGamesService
{
public:
    void Activate() override {}
    void SignIn(Callback<SignInStatus> answer) override
    {
        // The answer is dropped here, and SignedIn keeps its value.
        if (!NextSignIn)
            return;
        // The status is fixed now, but SignedIn changes only just before the answer, so the
        // callback already sees the new state.
        Later(this, [this, answer, status = *NextSignIn] {
            SignedIn = status == SignInStatus::Success;
            answer(status);
        });
    }
    bool IsSignedIn() const override { return SignedIn; }
    // Players must hold at least one entry.
    Player LocalPlayer() const override { return Players.front(); }

    void ReportScore(const QString&, qint64 score, Callback<bool> answer) override
    {
        // The score is recorded even when the answer is false, and it is not added to Scores.
        PostedScores.push_back(score);
        Later(this, std::bind_front(answer, Scores.has_value()));
    }
    void LoadScores(const QString&, Callback<const std::optional<std::vector<Score>>&> answer) override
    {
        Later(this, std::bind_front(answer, Scores));
    }
    /// Pages of Scores from its first row.
    void LoadPlayerCenteredScores(const QString&, int pageSize, int page,
                                  Callback<const std::optional<std::vector<Score>>&, const QString&> answer) override
    {
        // Pages count from 0. With 25 scores and a page size of 10, page 1 holds indexes 10 to 19
        // and page 2 the last five. Page 3 is an empty list, which differs from the missing list
        // of a failed leaderboard.
        std::optional<std::vector<Score>> rows;
        if (Scores) {
            rows.emplace();
            for (auto index = std::size_t(page * pageSize);
                 index < Scores->size() && rows->size() < std::size_t(pageSize); ++index)
                rows->push_back((*Scores)[index]);
        }
        ++PagesLoaded;
        Later(this, std::bind_front(answer, rows, rows ? QString() : ScoresError));
    }
    void LoadPlayers(const QStringList&, Callback<const std::vector<Player>&> answer) override
    {
        // The requested ids are ignored, and all Players are answered.
        Later(this, std::bind_front(answer, Players));
    }

    void ReportProgress(const QString& achievement, double percent, Callback<bool> answer) override
    {
        // The fraction is cut off, so 99.9 adds 99 to the same tally that steps go to.
        IncrementAchievement(achievement, static_cast<int>(percent), answer);
    }
    void IncrementAchievement(const QString& achievement, int steps, Callback<bool> answer) override
    {
        Achievements[achievement] += steps;
        Later(this, std::bind_front(answer, true));
    }

    void LoadAchievements(Callback<const QStringList&> answer) override
    {
        // An achievement is listed once it has been reported, whatever its tally, in the order of
        // the ids.
        Later(this, std::bind_front(answer, QStringList(Achievements.keys())));
    }
    void ShowLeaderboard(const QString&) override { ++ScreensShown; }
    void ShowAchievements() override { ++ScreensShown; }

    /// Nothing for a sign-in that is never answered.
    std::optional<SignInStatus> NextSignIn = SignInStatus::Success;
    /// The first is the local player.
    std::vector<Player> Players{{"1", "Ada"}};
    /// Nothing for a leaderboard that fails.
    std::optional<std::vector<Score>> Scores = std::vector<Score>();

    bool SignedIn = false;
    std::vector<qint64> PostedScores;
    int PagesLoaded = 0;
    QMap<QString, int> Achievements;
    /// What a page of the ranking fails with while there are no Scores.
    QString ScoresError = "the leaderboard is out of reach";
    int ScreensShown = 0;
};
