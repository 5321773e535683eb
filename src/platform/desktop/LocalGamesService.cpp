/*
 * Plays the part of an online games service with player records kept in a local folder. Scores and
 * achievement steps are read from and written to these records, and callbacks are answered through
 * Later, in the next frame. SignIn has to succeed first, for until then score and progress reports
 * fail and the score lists come back empty-handed. The two Show methods build their rows from the
 * same records and open an overlay.
 */
#include "platform/desktop/LocalGamesService.h"

#include "platform/desktop/IDesktopContent.h"
#include "platform/desktop/Later.h"
#include "platform/desktop/OverlayScreen.h"
#include "platform/engine/Stage.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr int AvatarCount = 6;
constexpr double WholePercent = 100;

const IDesktopContent& Content()
{
    return Resolve<IDesktopContent>();
}

IGamesService::Player PlayerNamed(const QString& name)
{
    const QString id = PlayerRecords::IdOf(name);
    // The last character of the id picks the picture, so a player keeps the same one. An id ending
    // in "7" has code 55, and 55 % 6 + 1 = 2 gives avatar-2.svg. The id must not be empty.
    const int avatar = id.back().unicode() % AvatarCount + 1;
    return {id, name, AssetUrl(QString("pictures/avatar-%1.svg").arg(avatar))};
}

QString Formatted(qint64 score)
{
    return QLocale().toString(score);
}

} // namespace

LocalGamesService::LocalGamesService(const QString& folder, const QString& playerName)
    : _records(folder + "/players"), _playerName(playerName.isEmpty() ? qEnvironmentVariable("USER", "") : playerName)
{}

void LocalGamesService::SignIn(Callback<SignInStatus> answer)
{
    // The check and the write both happen in the next frame, not during the call.
    Later(this, [this, answer] {
        if (!_isActive) {
            answer(SignInStatus::DeveloperError);
            return;
        }
        // Writing the record shows whether the folder can be used at all.
        _isSignedIn = _records.Save(_records.Load(_playerName));
        answer(_isSignedIn ? SignInStatus::Success : SignInStatus::InternalError);
    });
}

IGamesService::Player LocalGamesService::LocalPlayer() const
{
    return _isSignedIn ? PlayerNamed(_playerName) : Player();
}

void LocalGamesService::ReportScore(const QString& leaderboard, qint64 score, Callback<bool> answer)
{
    PlayerRecord record = _records.Load(_playerName);
    // A leaderboard without an entry counts as 0.
    const bool isBest = score > record.Scores.value(leaderboard);
    record.Scores[leaderboard] = score;
    // A score that is no best succeeds without a write: with 500 stored, 300 answers true and
    // leaves the record alone, while 700 is saved. The save is done now; only the answer waits.
    Later(this, std::bind_front(answer, _isSignedIn && (!isBest || _records.Save(record))));
}

void LocalGamesService::LoadScores(const QString& leaderboard,
                                   Callback<const std::optional<std::vector<Score>>&> answer)
{
    std::vector<Score> scores;
    // Ranks start at 1, and equal scores still get ranks of their own, one after the other.
    for (int rank = 0; const PlayerRecord& record : Ranking(leaderboard))
        scores.push_back({PlayerRecords::IdOf(record.Name), Formatted(record.Scores[leaderboard]), ++rank});
    Later(this, std::bind_front(answer, _isSignedIn ? std::optional(scores) : std::nullopt));
}

void LocalGamesService::LoadPlayerCenteredScores(
    const QString& leaderboard, int pageSize, int page,
    Callback<const std::optional<std::vector<Score>>&, const QString&> answer)
{
    if (!_isSignedIn) {
        Later(this, std::bind_front(answer, std::nullopt, QString("the player is not signed in")));
        return;
    }
    const std::vector<PlayerRecord> ranking = Ranking(leaderboard);
    const auto own = std::ranges::find(ranking, _playerName, &PlayerRecord::Name);
    // A player who is not in the ranking gets the pages counted from its top.
    const auto centre = static_cast<int>(own == ranking.end() ? 0 : own - ranking.begin());
    // Page 0 has the player near its middle: at index 23 with pages of 10 it starts at 18, and
    // page 1 at 28. At index 2 the start is held at 0, not -3.
    const int first = std::max(0, centre - pageSize / 2) + page * pageSize;
    std::vector<Score> scores;
    // A page past the end of the ranking gives an empty list, not an error.
    for (int index = first; index < std::min<int>(first + pageSize, std::ssize(ranking)); ++index) {
        const PlayerRecord& record = ranking[index];
        scores.push_back({PlayerRecords::IdOf(record.Name), Formatted(record.Scores[leaderboard]), index + 1});
    }
    Later(this, std::bind_front(answer, std::optional(scores), QString()));
}

void LocalGamesService::LoadPlayers(const QStringList& ids, Callback<const std::vector<Player>&> answer)
{
    std::vector<Player> players;
    // The answer follows the order of the records, not of the ids, and ids without a record are
    // left out.
    for (const PlayerRecord& record : _records.All()) {
        if (ids.contains(PlayerRecords::IdOf(record.Name)))
            players.push_back(PlayerNamed(record.Name));
    }
    Later(this, std::bind_front(answer, players));
}

void LocalGamesService::ReportProgress(const QString& achievement, double percent, Callback<bool> answer)
{
    // The percentage is of the whole goal, whatever was made before, and is rounded down: 50
    // percent of 3 steps is 1.
    const auto advance = [percent](qint64, int needed) { return static_cast<qint64>(needed * percent / WholePercent); };
    Later(this, std::bind_front(answer, Advance(achievement, advance)));
}

void LocalGamesService::IncrementAchievement(const QString& achievement, int steps, Callback<bool> answer)
{
    Later(this, std::bind_front(answer, Advance(achievement, [steps](qint64 made, int) { return made + steps; })));
}

void LocalGamesService::LoadAchievements(Callback<const QStringList&> answer)
{
    QStringList ids;
    for (const IDesktopContent::Achievement& goal : Content().Achievements())
        ids += goal.Id;
    Later(this, std::bind_front(answer, ids));
}

bool LocalGamesService::Advance(const QString& achievement, const std::function<qint64(qint64, int)>& advance)
{
    const std::vector<IDesktopContent::Achievement> all = Content().Achievements();
    const auto goal = std::ranges::find(all, achievement, &IDesktopContent::Achievement::Id);
    // Fails without a sign-in, and for an achievement that the content does not list.
    if (!_isSignedIn || goal == all.end())
        return false;

    PlayerRecord record = _records.Load(_playerName);
    const qint64 before = record.Achievements.value(achievement);
    // Progress stops at the goal: 8 steps made plus 5 more, of 10 needed, gives 10.
    const qint64 after = std::min<qint64>(advance(before, goal->Steps), goal->Steps);
    // Progress does not fall, and a report that adds nothing still succeeds. This also keeps the
    // toast below from showing again for an achievement already unlocked.
    if (after <= before)
        return true;

    record.Achievements[achievement] = after;
    if (!_records.Save(record))
        return false;
    if (after == goal->Steps)
        Stage::Instance().ShowToast(Content().Text("achievement_unlocked", {goal->Title}), true);
    return true;
}

std::vector<PlayerRecord> LocalGamesService::Ranking(const QString& leaderboard) const
{
    std::vector<PlayerRecord> records = _records.All();
    // Highest first; the stable sort leaves equal scores in the order of the records. Players
    // without a score here are not filtered out.
    std::ranges::stable_sort(records, std::greater(),
                             [&](const PlayerRecord& each) { return each.Scores[leaderboard]; });
    return records;
}

void LocalGamesService::ShowLeaderboard(const QString& leaderboard)
{
    QVariantList rows;
    for (const PlayerRecord& record : Ranking(leaderboard)) {
        // A record without a name is shown under a general one from the content.
        rows += QVariantMap{{"name", record.Name.isEmpty() ? Content().Text("player_name") : record.Name},
                            {"avatar", PlayerNamed(record.Name).Avatar},
                            {"score", Formatted(record.Scores[leaderboard])},
                            {"isLocal", record.Name == _playerName}};
    }
    OverlayScreen::Show("LeaderboardScreen", {{"title", Content().Text("leaderboard_screen_title")},
                                              {"summary", Content().Text("leaderboard_screen_summary")},
                                              {"rows", rows}});
}

void LocalGamesService::ShowAchievements()
{
    const PlayerRecord record = _records.Load(_playerName);
    QVariantList rows;
    int unlocked = 0;
    for (const IDesktopContent::Achievement& goal : Content().Achievements()) {
        // Capped, since the stored steps may exceed a goal that the content now sets lower.
        const qint64 made = std::min<qint64>(record.Achievements[goal.Id], goal.Steps);
        unlocked += made == goal.Steps;
        rows += QVariantMap{{"title", goal.Title},
                            {"description", goal.Description},
                            {"icon", goal.Icon},
                            {"made", made},
                            {"steps", goal.Steps}};
    }
    // The summary text takes the unlocked count first, then the total.
    const QStringList counts{QString::number(unlocked), QString::number(rows.size())};
    OverlayScreen::Show("AchievementsScreen", {{"title", Content().Text("achievements_screen_title")},
                                               {"summary", Content().Text("achievements_screen_summary", counts)},
                                               {"rows", rows}});
}
