/*
 * Covers signing in, achievements, leaderboards and the end of cloud requests as
 * GameServiceManager handles them. Tests that call StartWithFakes talk to a scripted
 * FakeGamesService; the others use the local service, which keeps its players in a folder and
 * shows its own screens. Callbacks and events are collected in Answers and SignIns. Most answers
 * need a few frames, so the tests step the game between a request and its check.
 */
#include "services/games/GameServiceManager.h"

#include "framework/settings/AppSettings.h"
#include "platform/desktop/PlayerRecords.h"
#include "platform/storage/Configuration.h"
#include "platform/ui/ScrollView.h"
#include "services/ServicesRoom.h"
#include "support/LogWatch.h"
#include "support/fakes/FakeGamesService.h"

using testing::ElementsAre;
using enum GameServiceManager::AchievementsType;

namespace {

class GameServiceManagerTest : public ServicesRoom
{
protected:
    // The members of this class are destroyed before those of the base, where Game lives. Stopping
    // here ends the game while the fake service and the callback targets still exist.
    ~GameServiceManagerTest() override { Game.Stop(); }

    void StartWithFakes()
    {
        // Has to be assigned before StartServices, which builds the container. The subscription
        // below needs the running manager and so comes after it.
        Game.BindPorts = [this](Container& container) {
            Sdk.ProvideIn(container);
            container.Provide<FakeGamesService, IGamesService>(Service);
        };
        StartServices();
        Games().CompleteAutorization.Subscribe(&Owner, [this] { ++SignIns; });
        Game.Step(2);
    }

    // Asserts nothing itself: the result goes to Answers, and a call that finds the player signed
    // in adds no entry.
    void SignIn()
    {
        Games().Initialized(Record());
        Game.Step(2);
    }

    Callback<bool> Record()
    {
        return {&Owner, [this](bool answer) { Answers.push_back(answer); }};
    }

    // The texts come in the order in which FindAll returns the items, which the leaderboard test
    // takes as the order of the rows.
    QStringList TextsOf(const QString& name) const
    {
        QStringList texts;
        for (const QQuickItem* label : Game.FindAll(name))
            texts += label->property("text").toString();
        return texts;
    }

    static GameServiceManager& Games() { return GameServiceManager::Instance(); }

    FakeGamesService Service;
    std::vector<bool> Answers;
    // Counts announcements, not successes: a sign-in cancelled through Initialized is announced
    // too.
    int SignIns = 0;
};

} // namespace

TEST_F(GameServiceManagerTest, AnnouncesEachSignInAndReportsItsStatus)
{
    StartWithFakes();
    Service.NextSignIn = IGamesService::SignInStatus::Canceled;
    SignIn();
    EXPECT_EQ(std::get<QString>(Sdk.Events.back().Parameters.front().Value), "Canceled");
    EXPECT_FALSE(AppSettings::IsGameServiceAuth());
    EXPECT_EQ(Games().GetUserName(), "Player");

    Service.NextSignIn = IGamesService::SignInStatus::Success;
    SignIn();
    EXPECT_TRUE(AppSettings::IsGameServiceAuth());
    EXPECT_EQ(Games().GetUserName(), "Ada");

    // Adds neither an answer nor an announcement, hence two answers and two sign-ins after three
    // calls.
    SignIn();
    EXPECT_THAT(Answers, ElementsAre(false, true)) << "the third call found the player signed in";
    EXPECT_EQ(SignIns, 2);
}

// Unlike a cancelled Initialized, a failed ProcessAuthentication is not announced. The
// achievements are loaded once, for the successful call.
TEST_F(GameServiceManagerTest, ASignInFromElsewhereLoadsTheAchievementsAndIsAnnouncedOnlyOnSuccess)
{
    StartWithFakes();
    Resolve<Configuration>().Development = true;
    const LogWatch log;
    Service.Achievements = {{"win_10", 1}, {"win_free", 100}};

    Games().ProcessAuthentication(false);
    Games().ProcessAuthentication(true);
    Game.Step(2);

    EXPECT_EQ(SignIns, 1);
    EXPECT_EQ(log.Count("Got 2 achievements"), 1);
}

TEST_F(GameServiceManagerTest, SaysSoWhenOffline)
{
    Game.Start();
    // Cut after the start, so that it is the sign-in that meets the missing network. The player
    // gets a dialog and the caller gets false.
    Game.Network.IsOnline = false;
    SignIn();

    EXPECT_THAT(Answers, ElementsAre(false));
    EXPECT_FALSE(Games().IsLogin());
    EXPECT_TRUE(Game.TextOf("DialogText").contains("no internet"));
}

TEST_F(GameServiceManagerTest, PostsAchievementsOnlyWhileSignedIn)
{
    StartWithFakes();
    // While signed out the request is dropped without an answer, so a caller cannot count on its
    // callback here.
    Games().PostAchievements(WinFree, Record());
    Games().ShowLeaderboardUI();
    Game.Step(2);
    EXPECT_TRUE(Answers.empty());
    EXPECT_EQ(Service.ScreensShown, 0);

    SignIn();
    Games().PostAchievements(WinFree, {});
    // The steps are cut to a whole number: 1.9 is counted as 1, where rounding would give 2.
    Games().PostIncrementAchievements(Win10, 1.9, {});
    EXPECT_EQ(Service.Achievements, (QMap<QString, int>{{"win_free", 100}, {"win_10", 1}}));
}

TEST_F(GameServiceManagerTest, DeliversTheLeaderboardWithItsRowsOrAnError)
{
    StartWithFakes();
    Service.Players.push_back({"2", "Bo"});
    // The id "stranger" belongs to no known player, so its row is left out, and the other two keep
    // their order.
    Service.Scores = {{"2", "90"}, {"stranger", "80"}, {"1", "70"}};
    QStringList seen;
    const auto onRows = [&](const std::vector<UserData>& rows) {
        for (const UserData& row : rows)
            seen += row.UserName + ' ' + row.Score;
    };
    const Callback<const QString&> onText{&Owner, [&](const QString& text) { seen += text; }};

    Games().GetScoreLeaderBoard({&Owner, onRows}, onText);
    Game.Step(3);
    // Without scores the fake fails both the reading and the posting, and each error goes to the
    // text callback instead of the rows.
    Service.Scores.reset();
    Games().GetScoreLeaderBoard({&Owner, onRows}, onText);
    Games().PostUserScore(5, {}, onText);
    Game.Step(3);

    EXPECT_THAT(seen,
                ElementsAre("Bo 90", "Ada 70", "Error retrieving leaderboard", "[SyncCloud] SetNewAllScore error"));
}

// Rows are kept after a complete reading and served again without touching the service, until a
// score is posted. Reading goes on until a page comes back empty: 25 rows, then 5, then none,
// which makes three pages for 30 rows.
TEST_F(GameServiceManagerTest, ReadsTheRowsPageByPageAndReadsThemAgainAfterAScore)
{
    StartWithFakes();
    SignIn();
    Service.Scores.emplace();
    for (int rank = 1; rank <= 30; ++rank)
        Service.Scores->push_back({QString::number(rank), QString::number(100 - rank), rank});
    std::vector<std::size_t> sizes;
    const Callback<const GameServiceManager::UsersById&> onUsers{
        &Owner, [&](const GameServiceManager::UsersById& users) { sizes.push_back(users.size()); }};

    Games().GetLeaderboardEntriesRequest(onUsers, {});
    Game.Step(5);
    ASSERT_THAT(sizes, ElementsAre(30));
    EXPECT_EQ(Service.PagesLoaded, 3) << "two pages of 25, and the empty one that ends the reading";

    // No frame is stepped before the check: the kept rows are delivered at once, as the second 30
    // in sizes.
    Games().GetLeaderboardEntriesRequest(onUsers, {});
    EXPECT_EQ(Service.PagesLoaded, 3) << "kept";

    Service.Scores->push_back({"31", "1", 31});
    Games().PostUserScore(5, {}, {});
    Game.Step(2);
    Games().GetLeaderboardEntriesRequest(onUsers, {});
    Game.Step(5);
    EXPECT_THAT(sizes, ElementsAre(30, 30, 31));

    QStringList errors;
    // Posting again drops the kept rows. Without it the next request would be answered from them
    // and never meet the failure.
    Games().PostUserScore(5, {}, {});
    Game.Step(2);
    Service.Scores.reset();
    Games().GetLeaderboardEntriesRequest(onUsers, {&Owner, [&errors](const QString& text) { errors += text; }});
    Game.Step(5);
    EXPECT_THAT(errors, ElementsAre("the leaderboard is out of reach")) << "the service's own words";
}

// The event marks the moment when nothing is outstanding any more; it is not raised per request or
// per caller.
TEST_F(GameServiceManagerTest, SaysWhenTheCloudRequestsHaveAllBeenAnswered)
{
    StartWithFakes();
    SignIn();
    int completions = 0;
    Games().CompleteRequest.Subscribe(&Owner, [&] { ++completions; });

    Games().SendListGame({});
    Games().SendListGame({});
    EXPECT_EQ(completions, 0);
    Game.Step(5);

    EXPECT_EQ(completions, 1) << "the two joined one request";
}

TEST_F(GameServiceManagerTest, TheLocalLeaderboardRanksTheBestScoreOfEveryoneInTheFolder)
{
    // Each round plays as another user, whose name must be set before the start. Ada's later 20
    // does not replace her 70, and a name that looks like a path is shown as it is.
    for (const auto& [name, score] : {std::pair{"Ada", 70}, {"../Bo", 90}, {"Ada", 20}}) {
        Game.Stop();
        Game.Options.Settings.PlayerName = name;
        Game.Start();
        SignIn();
        Games().PostUserScore(score, {}, {});
    }
    EXPECT_FALSE(Games().GetUserIcon().isEmpty());

    Games().ShowLeaderboardUI();
    Game.Step();
    EXPECT_THAT(TextsOf("Name"), ElementsAre("../Bo", "Ada"));
    EXPECT_THAT(TextsOf("Score"), ElementsAre("90", "70"));

    Game.PressBack();
    EXPECT_FALSE(Game.IsShown("LeaderboardScreen"));
}

TEST_F(GameServiceManagerTest, TheLocalLeaderboardHintsAtTheWayThatIsLeftClearOfItsRows)
{
    Game.Stop();
    const Configuration& settings = Game.Options.Settings;
    // Writes the records straight into the folder, with scores from 99 down to 88, which saves a
    // sign-in for each player and gives the list more rows than it can show.
    for (int rank = 1; rank <= 12; ++rank)
        PlayerRecords(Game.DataPath("SavedGames/players"))
            .Save({QString("Player %1").arg(rank), {{settings.LeaderboardId, 100 - rank}}});
    Game.Start();
    SignIn();
    Games().ShowLeaderboardUI();
    Game.Step();

    auto& list = *qobject_cast<ScrollView*>(&Game.Get("LeaderboardScreen/List"));
    // Items have coordinates of their own, so both rectangles are brought into the scene before
    // they are compared.
    const auto sceneRect = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
    for (const auto& [position, shown, hidden] :
         {std::tuple{0.0, "ArrowDown", "ArrowUp"}, {1.0, "ArrowUp", "ArrowDown"}}) {
        list.SetPosition(position);
        Game.Step();
        EXPECT_FALSE(Game.IsShown(hidden)) << hidden;
        ASSERT_TRUE(Game.IsShown(shown)) << shown;
        EXPECT_FALSE(sceneRect(Game.Get(shown)).intersects(sceneRect(list))) << shown;
    }
}

// The five single achievements unlock at the first post, the four counted ones at their number of
// games. After 30 games 10 and 25 are reached, which makes 5 + 2 = 7. The 70 after the restart are
// added to the stored 30, so 50 and 100 are reached as well; 70 alone would not do.
TEST_F(GameServiceManagerTest, AllNineLocalAchievementsUnlockOnceAndLast)
{
    const auto win = [this](int games) {
        for (const auto type : {FirstWin, WinOwn, WinMedium, WinHard, WinFree})
            Games().PostAchievements(type, Record());
        for (const auto type : {Win10, Win25, Win50, Win100})
            Games().PostIncrementAchievements(type, games, Record());
        Games().ShowAchievementsUI();
        Game.Step(2);
    };
    Game.Start();
    SignIn();
    win(30);
    EXPECT_EQ(Game.TextOf("AchievementsScreen/Summary"), "Unlocked: 7 of 9");
    EXPECT_THAT(TextsOf("Steps"), ElementsAre("30/50", "30/100"));

    Game.Restart();
    SignIn();
    win(70);
    EXPECT_EQ(Game.TextOf("AchievementsScreen/Summary"), "Unlocked: 9 of 9");
    // Each achievement is posted in both runs, but one unlocked in the first shows no second
    // toast.
    EXPECT_EQ(Game.Toasts.size(), 9);
    EXPECT_THAT(Answers, testing::Each(true));

    Game.Tap("AchievementsScreen/BtnClose");
    EXPECT_FALSE(Game.IsShown("AchievementsScreen"));
}

TEST_F(GameServiceManagerTest, TheLocalSignInFailsWhenItsFolderCannotBeUsed)
{
    // On Unix /dev/null is a device and not a folder, so nothing can be created beneath it,
    // whatever the user's rights.
    Game.Options.Settings.SavedGamesFolder = "/dev/null/games";
    StartServices();
    SignIn();

    EXPECT_THAT(Answers, ElementsAre(false));
}
