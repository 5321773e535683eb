/*
 * Links the game to the games service and hands the service's answers on through callbacks and
 * events. Initialized and Login activate the service first; a successful sign-in through them
 * stores the player's name and raises CompleteAutorization before the handler is answered.
 * Leaderboard requests share one id, and the rows gathered page by page stay in _usersData until a
 * confirmed score drops them. Achievements are found by their position in the enum, which selects
 * both the name and the configured id. Initialize forwards the cloud queue's Emptied as
 * CompleteRequest, so it has to run before anyone relies on that event.
 */
#include "services/games/GameServiceManager.h"

#include "data/files/AppPath.h"
#include "framework/base/DebugLogger.h"
#include "framework/device/InternetReachabilityController.h"
#include "framework/settings/AppSettings.h"
#include "platform/storage/Configuration.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/server/ConnectionError.h"

namespace {

using Scores = std::vector<IGamesService::Score>;
using Players = std::vector<IGamesService::Player>;

constexpr double UnlockedPercent = 100;
constexpr auto LeaderboardError = "Error retrieving leaderboard";
constexpr int LeaderboardPageSize = 25;

IGamesService& Service()
{
    return Resolve<IGamesService>();
}

// The status value is the index into the names, so their order must match that of SignInStatus. A
// value past the ninth name throws instead of reaching analytics under a wrong name.
QString StatusName(IGamesService::SignInStatus status)
{
    constexpr std::array Names{"Success",  "UiSignInRequired",  "DeveloperError", "NetworkError",    "InternalError",
                               "Canceled", "AlreadyInProgress", "Failed",         "NotAuthenticated"};
    const auto index = static_cast<std::size_t>(status);
    if (index >= Names.size())
        throw std::out_of_range("success");
    return Names[index];
}

// Joins the two answers by player id and keeps the order of the scores. A score whose player was
// not loaded gets no row, so there may be fewer rows than scores.
std::vector<UserData> Rows(const Scores& scores, const Players& players)
{
    std::vector<UserData> rows;
    for (const IGamesService::Score& score : scores) {
        const auto player = std::ranges::find(players, score.PlayerId, &IGamesService::Player::Id);
        if (player != players.end())
            rows.push_back(
                {.UserId = player->Id, .UserName = player->Name, .Score = score.Formatted, .Avatar = player->Avatar});
    }
    return rows;
}

} // namespace

const QString& ServerHelper::LeaderBoardId()
{
    return Resolve<Configuration>().LeaderboardId;
}

// The names follow the order of AchievementsType, so a new type needs its name at the same
// position. They also form the localisation keys in DesktopContent, so renaming one changes the
// key that is looked up.
QString GameServiceManager::NameOf(AchievementsType type)
{
    constexpr std::array Names{"FirstWin", "Win10",     "Win25",   "Win50",  "Win100",
                               "WinOwn",   "WinMedium", "WinHard", "WinFree"};
    return Names.at(static_cast<std::size_t>(type));
}

// The setting is one comma-separated list in the order of the enum: Win25 has the value 2 and
// takes the third entry. Spaces around an entry are dropped, and a list that is too short gives an
// empty id.
QString GameServiceManager::IdOf(AchievementsType type)
{
    return Resolve<Configuration>()
        .AchievementIds.section(',', static_cast<int>(type), static_cast<int>(type))
        .trimmed();
}

void GameServiceManager::Initialize()
{
    DebugLogger::Log("[GameServiceManager] Initialize");
    _cloud.Emptied.Subscribe(this, [this] { CompleteRequest.Raise(); });
    // Also before a sign-in: the service may still hold one from an earlier run.
    MakeListRequests();
}

void GameServiceManager::MakeListRequests()
{
    _saveGameList = {AppPath::SavesPath(), AppPath::LevelListFile, true};
    _loadGameList = {AppPath::SavesPath(), AppPath::LevelListFile, false};
}

// The service is activated before it is asked whether the player is signed in.
void GameServiceManager::Initialized(Callback<bool> handler)
{
    EnableCloud();
    DebugLogger::Log(IsLogin() ? "The player is signed in" : "The player is not signed in");
    if (IsLogin())
        OnCompleteAuthorization();
    else
        Login(std::move(handler));
}

void GameServiceManager::Login(Callback<bool> handler)
{
    // Whoever signs in from the backup offer expects a backup in this run, not from the next one on.
    EnableCloud();
    if (!InternetReachabilityController::IsAvalible()) {
        ShowConnectionError();
        handler(false);
        return;
    }
    Service().SignIn({this, [this, handler](IGamesService::SignInStatus status) { OnSignInAnswer(status, handler); }});
}

// A failure ends here without an event. The achievements are requested only to log how many there
// are, and CompleteAutorization does not wait for them.
void GameServiceManager::ProcessAuthentication(bool success)
{
    DebugLogger::Log(success ? "The sign-in has succeeded" : "The sign-in has failed");
    if (!success)
        return;
    Service().LoadAchievements({this, &GameServiceManager::ProcessLoadedAchievements});
    OnCompleteAuthorization();
}

void GameServiceManager::ProcessLoadedAchievements(const QStringList& achievements)
{
    DebugLogger::Log(QString("Got %1 achievements").arg(achievements.size()));
}

void GameServiceManager::EnableCloud()
{
    // The exchange sets the flag and returns its old value, so Activate runs on the first call and
    // later calls do nothing. Initialized followed by Login therefore activates once.
    if (!std::exchange(_enableCloud, true))
        Service().Activate();
}

void GameServiceManager::OnSignInAnswer(IGamesService::SignInStatus status, const Callback<bool>& handler)
{
    // Every outcome is reported, including a cancelled or failed sign-in.
    AnalyticsManager::Instance().GamesPermissionAction(StatusName(status));
    const bool isSuccess = status == IGamesService::SignInStatus::Success;
    if (isSuccess) {
        AppSettings::SetIsGameServiceAuth(true);
        UserFirstName = Service().LocalPlayer().Name;
        DebugLogger::Log("UserFirstName = " + UserFirstName);
        // Subscribers of CompleteAutorization run before the handler, so the settings flag and the
        // name have to be set above this line.
        OnCompleteAuthorization();
    }
    handler(isSuccess);
}

void GameServiceManager::OnCompleteAuthorization()
{
    // The list requests are rebuilt before the event, so a subscriber that starts a
    // synchronisation finds them with the current saves path.
    MakeListRequests();
    DebugLogger::Log("[SyncCloud] OnCompleteAuthorization");
    CompleteAutorization.Raise();
}

bool GameServiceManager::IsLogin() const
{
    return Service().IsSignedIn();
}

QString GameServiceManager::GetUserName() const
{
    // OnSignInAnswer fills in the name. Until it has done so, a player whom the service already
    // holds as signed in sees the localised word.
    return IsLogin() && !UserFirstName.isEmpty() ? UserFirstName
                                                 : ::LocalizationManager::Instance().GetString("player_name");
}

QUrl GameServiceManager::GetUserIcon()
{
    // Checked before the stored picture, so one kept from an earlier sign-in is not shown after
    // signing out.
    if (!IsLogin())
        return {};
    // An empty address is not taken as final: each call asks the service again until it has one.
    if (UserAvatar.isEmpty())
        UserAvatar = Service().LocalPlayer().Avatar;
    return UserAvatar;
}

void GameServiceManager::PostUserScore(qint64 score, Callback<const QString&> success, Callback<const QString&> error)
{
    const auto onAnswer = [this, success, error](bool isConfirmed) {
        // The rows are dropped before `success` runs, so a callback that reads the leaderboard
        // again gets fresh ones. An unconfirmed score leaves them in place.
        if (isConfirmed) {
            // The rows that were read before no longer hold the player's score.
            _usersData.reset();
            success("[SyncCloud] SetNewAllScore success");
        } else
            error("[SyncCloud] SetNewAllScore error");
    };
    Service().ReportScore(ServerHelper::LeaderBoardId(), score, {this, onAnswer});
}

void GameServiceManager::GetScoreLeaderBoard(Callback<const std::vector<UserData>&> success,
                                             Callback<const QString&> error)
{
    // The scores carry only player ids, so a second request fetches names and pictures. The scores
    // are copied into its callback because they must outlast this answer. Missing scores are an
    // error, while an empty list goes on and gives no rows.
    const auto onScores = [this, success, error](const std::optional<Scores>& scores) {
        if (!scores) {
            error(LeaderboardError);
            return;
        }
        QStringList ids;
        for (const IGamesService::Score& score : *scores)
            ids += score.PlayerId;
        // Not at once with a list still empty: the leaderboard draws the rows it is given, and would stay empty.
        Service().LoadPlayers(ids,
                              {this, [success, scores](const Players& players) { success(Rows(*scores, players)); }});
    };
    Service().LoadScores(ServerHelper::LeaderBoardId(), {this, onScores});
}

void GameServiceManager::GetLeaderboardEntriesRequest(Callback<const QString&> callback)
{
    // Asks for a page of one row around the player and still compares the id, since that row may
    // belong to someone else. On a failure, or without a row of the player's own, the callback is
    // not called.
    const auto onScores = [callback](const std::optional<Scores>& scores, const QString& /*error*/) {
        for (const IGamesService::Score& score : scores.value_or(Scores())) {
            if (score.PlayerId == Service().LocalPlayer().Id)
                callback(score.Formatted);
        }
    };
    Service().LoadPlayerCenteredScores(ServerHelper::LeaderBoardId(), 1, 0, {this, onScores});
}

void GameServiceManager::GetLeaderboardEntriesRequest(Callback<const UsersById&> success,
                                                      Callback<const QString&> error)
{
    // With rows in store the answer comes within this call, before it returns; otherwise it comes
    // after the last page.
    if (_usersData) {
        success(*_usersData);
        return;
    }
    GetNextPage(std::make_shared<UsersById>(), 0, std::move(success), std::move(error));
}

// Each answer requests the next page and passes on the same map, which the callbacks keep alive
// between requests. Nothing is stored until the last page, so a failure on any page discards what
// was gathered and the next call starts again at page 0.
void GameServiceManager::GetNextPage(std::shared_ptr<UsersById> users, int page, Callback<const UsersById&> success,
                                     Callback<const QString&> error)
{
    const auto onScores = [this, users, page, success, error](const std::optional<Scores>& scores,
                                                              const QString& message) {
        if (!scores) {
            error(message);
            return;
        }
        bool isAnyoneNew = false;
        // Each row is inserted even after a new player has been found, since |= does not skip its
        // right side. A player who turns up on a second page keeps the first rank and score.
        for (const auto& [id, score, rank] : *scores) {
            isAnyoneNew |=
                users->emplace(id, UserData{.Rank = QString::number(rank), .UserId = id, .Score = score}).second;
        }
        // The service gives no page count, so a page without a new id marks the end, whether it is
        // empty or repeats known players. If pages 0 to 2 bring 25, 25 and 10 new players, page 3
        // brings none and the 60 rows are stored after four requests.
        if (isAnyoneNew) {
            GetNextPage(users, page + 1, success, error);
            return;
        }
        _usersData = *users;
        success(*_usersData);
    };
    Service().LoadPlayerCenteredScores(ServerHelper::LeaderBoardId(), LeaderboardPageSize, page, {this, onScores});
}

void GameServiceManager::ShowLeaderboardUI()
{
    if (IsLogin())
        Service().ShowLeaderboard(ServerHelper::LeaderBoardId());
}

void GameServiceManager::ShowAchievementsUI()
{
    if (IsLogin())
        Service().ShowAchievements();
}

// Reports full progress at once, for goals that a single event completes. Counted goals go through
// PostIncrementAchievements.
void GameServiceManager::PostAchievements(AchievementsType type, Callback<bool> callback)
{
    if (IsLogin())
        Service().ReportProgress(IdOf(type), UnlockedPercent, std::move(callback));
}

void GameServiceManager::PostIncrementAchievements(AchievementsType type, double step, Callback<bool> callback)
{
    // The service takes whole steps, so a fraction is cut off: 1.9 counts as 1, and 0.5 adds
    // nothing.
    if (IsLogin())
        Service().IncrementAchievement(IdOf(type), static_cast<int>(step), std::move(callback));
}
