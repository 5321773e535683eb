/*
 * Plays against the desktop games service, whose saved-games folder can serve several
 * installations, and checks the leaderboard, the achievements and the cloud copy of progress. An
 * Installation holds a running game and its player, and gets the shared folder and the player's
 * name before it starts. Tests with two players or two devices run one installation after the
 * other on the same folder, so what the second one sees of the first has come through the service.
 */
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "services/games/GameServiceManager.h"
#include "support/MatchPlayer.h"

#include <gmock/gmock.h>

namespace {

/// An installation with the desktop's own games service, on a saved-games folder that others may share.
struct Installation
{
    // The folder belongs to the caller and must outlive the installation, since only its path is
    // passed on.
    explicit Installation(const QTemporaryDir& savedGames, const QString& playerName = "Ada")
    {
        Game.Options.Settings.SavedGamesFolder = savedGames.path();
        Game.Options.Settings.PlayerName = playerName;
        Game.Start();
    }

    void Choose(const QString& button)
    {
        Game.Tap(button);
        Game.Wait(0.5);
    }

    /// Wins the level from a position with a mate in one, and goes back to the menu.
    void Win(LevelData level)
    {
        // Only the position and the side change in this copy; the level keeps its identity, so the
        // win counts for the level from the list.
        level.FEN = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1";
        level.PieceColor = 1;
        Player.Open(level);
        Player.Win();
        Game.Wait(0.5);
        Game.PressBack();
        Game.WaitForScene("Riddles");
    }

    QStringList TextsOf(const QString& name) const
    {
        QStringList texts;
        for (const QQuickItem* label : Game.FindAll(name))
            texts += label->property("text").toString();
        return texts;
    }

    // Player is built from Game, so this order must stay.
    GameHarness Game;
    MatchPlayer Player{Game};
};

TEST(GamesService, EachKindOfWinReachesTheLeaderboardAndTheAchievements)
{
    const QTemporaryDir savedGames;
    Installation ada(savedGames);
    ada.Choose("BtnAccount");
    const LevelManager& levels = LevelManager::Instance();
    for (const auto* list :
         {&levels.LevelListOtherLight, &levels.LevelListOtherMedium, &levels.LevelListOtherHard, &levels.LevelListFree})
        ada.Win(list->front());
    // The fifth win, after one from each of the four lists. That is why every counter below stands
    // at 5, as in "5/10".
    ada.Win(MatchPlayer::CustomLevel({}));

    const QString score = ada.Game.TextOf("UserScore");
    EXPECT_GT(score.toInt(), 0);
    ada.Choose("BtnAccount");
    EXPECT_EQ(ada.Game.TextOf("LeaderboardScreen/Name"), "Ada");
    // The leaderboard groups digits with commas while the menu shows a plain number, so the commas
    // go before the two are compared.
    EXPECT_EQ(ada.Game.TextOf("LeaderboardScreen/Score").remove(','), score);

    ada.Game.Restart();
    ada.Choose("BtnSettings");
    ada.Choose("BtnAchievements");
    EXPECT_EQ(ada.Game.TextOf("AchievementsScreen/Summary"), "Unlocked: 5 of 9");
    // Five of nine are unlocked, and the remaining four show their steps.
    EXPECT_THAT(ada.TextsOf("Steps"), testing::ElementsAre("5/10", "5/25", "5/50", "5/100"));
}

TEST(GamesService, TheLeaderboardThatASignInOpensHoldsTheScoreOfThisInstallation)
{
    const QTemporaryDir savedGames;
    Installation ada(savedGames);
    // Won before signing in, so the score can reach the leaderboard only if the sign-in itself
    // brings it along.
    ada.Win(LevelManager::Instance().LevelListOtherLight.front());
    const QString score = QString::number(LevelsStorage::Instance().Score());
    ada.Choose("BtnSettings");
    ada.Choose("BtnStatistic");
    ada.Choose("BtnOk");
    EXPECT_EQ(ada.Game.TextOf("LeaderboardScreen/Score").remove(','), score);
}

TEST(GamesService, SigningInOnANewInstallationBringsTheSolvedLevelsAndCustomGamesIntoItsMenu)
{
    const QTemporaryDir savedGames;
    Installation first(savedGames);
    const LevelData level = LevelManager::Instance().LevelListOtherLight.front();
    first.Win(level);
    const LevelData custom = MatchPlayer::CustomLevel({});
    first.Win(custom);
    first.Choose("BtnSettings");
    first.Choose("SwitchCloud");
    first.Game.Wait(1);
    // Copied out before Stop, because LevelsStorage::Instance() is shared by the process and must
    // serve the second installation next.
    const int score = LevelsStorage::Instance().Score();
    first.Game.Stop();

    Installation second(savedGames);
    second.Choose("BtnCustom");
    second.Choose("TabMyGames");
    const QString customCard = QString("Level%1").arg(custom.LevelNumber);
    // Shows that the second installation has its own data, or finding the card after the sign-in
    // would prove nothing.
    EXPECT_FALSE(second.Game.IsShown(customCard));
    second.Choose("BtnAccount");
    second.Game.Wait(1);
    EXPECT_EQ(second.Game.TextOf("UserScore").toInt(), score);
    // The tab with the player's games has stayed open, so the list must refresh without being
    // entered again.
    EXPECT_TRUE(second.Game.IsShown(customCard)) << "in the list that is in sight";
    second.Choose("BtnLibrary");
    EXPECT_TRUE(second.Game.IsShown(QString("Level%1/Solved").arg(level.LevelNumber)));
}

TEST(GamesService, TellsEachPlayersRankAndTheLocalPlayersScore)
{
    const QTemporaryDir savedGames;
    // Declared outside the loop because the callbacks write to it and the check comes after the
    // last installation is gone.
    QStringList seen;
    const auto onUsers = [&](const GameServiceManager::UsersById& users) {
        for (const auto& [id, user] : users)
            seen += user.Rank + ". " + user.Score;
    };
    for (const auto& [name, score] : {std::pair{"Bo", 90}, {"Ada", 70}}) {
        Installation player(savedGames, name);
        player.Choose("BtnAccount");
        GameServiceManager& service = GameServiceManager::Instance();
        service.PostUserScore(score, {}, {});
        // Drops what Bo's pass collected, so only Ada's answers are checked: both ranks, "1. 90"
        // and "2. 70", and her own "70".
        seen.clear();
        service.GetLeaderboardEntriesRequest({&service, onUsers}, {});
        service.GetLeaderboardEntriesRequest({&service, [&](const QString& own) { seen += own; }});
        // The answers may arrive in later frames, so a few are run before the installation ends.
        player.Game.Step(3);
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAre("1. 90", "2. 70", "70"));
}

} // namespace
