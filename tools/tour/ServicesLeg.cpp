/*
 * Shows the rewarded ad, the leaderboard and the achievements with a local player among invented
 * rivals. The settings and the rivals' records have to be in place before the game starts. After
 * that each service must report itself ready before it is used: the ads their initialisation, the
 * games their login.
 */
#include "Tour.h"
#include "platform/desktop/PlayerRecords.h"
#include "platform/ui/ScrollView.h"
#include "services/ads/AdsManager.h"
#include "services/games/GameServiceManager.h"

namespace {

// Writes one record per rival into the "players" folder under SavedGamesFolder, with the score
// filed under LeaderboardId. Both settings are read here, so they must be final before the call.
void AddRivals(const Configuration& settings)
{
    const PlayerRecords records(settings.SavedGamesFolder + "/players");
    // More than the eight rows that the list shows at once, so that it scrolls and shows its arrow.
    for (const auto& [name, score] : {std::pair{"Mirela", 12480},
                                      {"Grandfather Konstantin", 7350},
                                      {"Aiko", 5210},
                                      {"Sven", 3980},
                                      {"Priya", 3120},
                                      {"Mateus", 1870},
                                      {"Olu", 1320},
                                      {"Rahel", 1050},
                                      {"Jun", 910},
                                      {"Dmitri", 420},
                                      {"Tom", 60}})
        records.Save({name, {{settings.LeaderboardId, score}}});
}

void VisitServices(Tour& tour)
{
    using enum GameServiceManager::AchievementsType;
    constexpr double ToastSeconds = 4;

    GameHarness& game = tour.Game;
    game.Options.Settings.PlayerName = "Ada";
    // A folder within the game's own data, so the records of this walk stay with it.
    game.Options.Settings.SavedGamesFolder = game.DataPath("Shared");
    AddRivals(game.Options.Settings);
    game.Start();

    AdsManager::SetConsentState(true);
    game.WaitUntil(AdsManager::IsInited);
    AdsManager::Instance().ShowRewardedIfExistsOrWaitIt(RewardedPlacement::None, {}, {}, {});
    tour.Shoot("ad", 2.5);
    game.PressBack();

    GameServiceManager& games = GameServiceManager::Instance();
    games.Initialized();
    game.WaitUntil([&] { return games.IsLogin(); });
    // With 2140 the player comes sixth of twelve, between Priya with 3120 and Mateus with 1870.
    games.PostUserScore(2140, {}, {});
    games.ShowLeaderboardUI();
    tour.Shoot("leaderboard");
    // Position 1 is the end of the list, where the lowest scores stand.
    qobject_cast<ScrollView*>(&game.Get("LeaderboardScreen/List"))->SetPosition(1);
    tour.Shoot("leaderboard-end");
    game.PressBack();

    games.PostAchievements(FirstWin, {});
    games.PostAchievements(WinMedium, {});
    for (const auto type : {Win10, Win25, Win50, Win100})
        games.PostIncrementAchievements(type, 14, {});
    games.ShowAchievementsUI();
    // The posts above may raise notices; the long wait keeps them out of the picture.
    tour.Shoot("achievements", ToastSeconds);
}

const Tour::Leg services("services", VisitServices);

} // namespace
