#pragma once

#include "data/progress/ICloudSaves.h"
#include "framework/base/BehaviourHelper.h"
#include "platform/ports/IGamesService.h"
#include "services/games/CloudQueue.h"
#include "services/games/UserData.h"

#include <map>

/// What the games service knows this game by.
namespace ServerHelper {
/// The one leaderboard, of the total score.
const QString& LeaderBoardId();
} // namespace ServerHelper

/// The player's account with the games service: sign-in, leaderboard, achievements and cloud copies of the save files.
/// CompleteAutorization is raised after each sign-in.
class GameServiceManager : public BehaviourHelper,
                           public IInitializable,
                           public ICloudSaves,
                           public SingleInstance<GameServiceManager>
{
public:
    using UsersById = std::map<QString, UserData>;

    enum class AchievementsType
    {
        FirstWin,
        Win10,
        Win25,
        Win50,
        Win100,
        WinOwn,
        WinMedium,
        WinHard,
        WinFree
    };

    static QString NameOf(AchievementsType type);
    /// What the games service knows the achievement by.
    static QString IdOf(AchievementsType type);

    void Initialize() override;

    /// Signs in. When the player is signed in already, it raises CompleteAutorization and does not call `handler`.
    void Initialized(Callback<bool> handler = {});
    /// Signs in. Offline it shows a message and answers false at once.
    void Login(Callback<bool> handler = {});
    bool IsLogin() const override;
    /// Takes the outcome of a sign-in that was started elsewhere.
    void ProcessAuthentication(bool success);

    /// The service's name for the player, else a word for "player".
    QString GetUserName() const;
    /// Empty when signed out, and while the service is still loading the picture.
    QUrl GetUserIcon();

    void PostUserScore(qint64 score, Callback<const QString&> success, Callback<const QString&> error) override;
    /// `success` runs once the rows are complete.
    void GetScoreLeaderBoard(Callback<const std::vector<UserData>&> success, Callback<const QString&> error);
    /// Answers with the player's own score, if the leaderboard has one.
    void GetLeaderboardEntriesRequest(Callback<const QString&> callback);
    /// Answers with every rank and score by player id. They are loaded once in a run.
    /// Reads the rows around the player page by page, while a page brings someone new, and keeps them until the next
    /// score is reported.
    void GetLeaderboardEntriesRequest(Callback<const UsersById&> success, Callback<const QString&> error);

    // These four do nothing, and call nothing, when signed out.
    void ShowLeaderboardUI();
    void ShowAchievementsUI();
    void PostAchievements(AchievementsType type, Callback<bool> callback);
    void PostIncrementAchievements(AchievementsType type, double step, Callback<bool> callback);

    // The cloud copies. A header is given false at once when signed out.
    void SendSaveGame(const RequestInfo& request, Callback<bool> header, bool forceUpdateList) override;
    void SendListGame(Callback<bool> header) override;
    void LoadSaveGame(Callback<bool> header) override;
    void Delete(const RequestInfo& request, Callback<> header) override;
    /// Raised when a cloud copy's request has been answered and none is left waiting.
    Event<> CompleteRequest;

private:
    void EnableCloud();
    bool IsCloudOn() const { return _enableCloud && IsLogin(); }
    void OnSignInAnswer(IGamesService::SignInStatus status, const Callback<bool>& handler);
    void GetNextPage(std::shared_ptr<UsersById> users, int page, Callback<const UsersById&> success,
                     Callback<const QString&> error);
    void OnCompleteAuthorization();
    void MakeListRequests();
    void ProcessLoadedAchievements(const QStringList& achievements);

    QString UserFirstName;
    QUrl UserAvatar;
    std::optional<UsersById> _usersData;
    CloudQueue _cloud;
    /// The upload and the download of the list of saved levels.
    RequestInfo _saveGameList;
    RequestInfo _loadGameList;
    bool _enableCloud = false;
};
