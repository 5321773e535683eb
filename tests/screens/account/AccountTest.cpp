/*
 * Plays through signing in, the leaderboard, the list of friends and two popups in a running game
 * whose games service and SDK are fakes. The fixture binds the fakes before the start, clears the
 * UI and lets each test show just the widget or popup that it needs. A test steers the service
 * through NextSignIn, Players and Scores, then judges by what is visible, by the events logged and
 * by the count of screens shown.
 */
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "framework/widgets/UIPingPong.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "screens/account/UserAccount.h"
#include "services/games/GameServiceManager.h"
#include "support/GameHarness.h"
#include "support/fakes/FakeGamesService.h"
#include "support/fakes/FakeServiceSdk.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

namespace {

/// The running game with the menu cleared away.
class Account : public testing::Test
{
protected:
    Account()
    {
        // Has to be set before Start, so that the game comes up with the fakes in place.
        Game.BindPorts = [this](Container& container) {
            Sdk.ProvideIn(container);
            container.Provide<FakeGamesService, IGamesService>(Service);
        };
        Game.Start();
        // childItems returns a list of its own, so destroying the items does not upset the loop.
        for (QQuickItem* item : Stage::Instance().UiRoot()->childItems())
            Destroy(item);
    }

    void Show(const QByteArray& qml)
    {
        QQmlComponent source(&Templates::Instance().Engine());
        // The import is put in front here, so a test passes only the item itself.
        source.setData("import Tavrin.Screens\n" + qml, {});
        Templates::Instance().Instantiate(source, Stage::Instance().UiRoot());
        Game.Step(5);
    }

    void OpenPopup(UiElementType type)
    {
        UIManager::Instance().CreateNewUIElement(type);
        Game.Wait(0.3);
    }

    bool Spins() const { return Game.Get("AccountWaiter").property("running").toBool(); }

    // The fakes are declared before the game and so destroyed after it, since the game uses them
    // until its end.
    FakeServiceSdk Sdk;
    FakeGamesService Service;
    GameHarness Game;
};

TEST_F(Account, TheFirstTapSignsInAndTheNextOpensTheLeaderboard)
{
    Show("AccountWidget {}");
    EXPECT_TRUE(Game.IsShown("SignInPulsar"));
    Game.Tap("BtnAccount");
    EXPECT_TRUE(Service.SignedIn);
    EXPECT_FALSE(Game.IsShown("SignInPulsar"));
    EXPECT_FALSE(Spins());
    // The first tap only signs in; opening the leaderboard takes another.
    EXPECT_EQ(Service.ScreensShown, 0);

    // The service is late with the picture.
    Service.Players.front().Avatar = AssetUrl("pictures/avatar-2.svg");
    // Nothing tells the widget of the new picture here, so it has to look again by itself within
    // this second.
    Game.Wait(1);
    EXPECT_EQ(Game.Get("Avatar").property("source").toUrl(), Service.Players.front().Avatar);

    Game.Tap("BtnAccount");
    EXPECT_EQ(Service.ScreensShown, 1);
}

TEST_F(Account, AfterAnOfflineTapAndAFailureTheLeaderboardOpensOnce)
{
    Show("AccountWidget {}");
    Game.Network.IsOnline = false;
    Game.Tap("BtnAccount");
    EXPECT_TRUE(AppSettings::IsGameServiceAuth());
    Game.Tap("BtnOk");
    EXPECT_FALSE(Spins());

    Game.Network.IsOnline = true;
    Service.NextSignIn = IGamesService::SignInStatus::Canceled;
    Game.Tap("BtnAccount");
    EXPECT_FALSE(Spins());
    // Unlike the cancelled first sign-in in AFailedFirstSignInSaysNothingAndWaitsOutTheLimit, this
    // one ends at once and with a toast.
    EXPECT_EQ(Game.Toasts.size(), 1);

    Service.NextSignIn = IGamesService::SignInStatus::Success;
    Game.Tap("BtnAccount");
    // Three taps have asked for the leaderboard by now. Neither the two that failed nor this
    // further call may open it a second time.
    GameServiceManager::Instance().Initialized();
    EXPECT_EQ(Service.ScreensShown, 1);
    EXPECT_EQ(Game.Toasts.size(), 1);
}

TEST_F(Account, ASignInFromTheBlockEndsOnTheLeaderboardAndOneWhileSignedInLeavesItFree)
{
    Show("AccountWidget {}");
    auto& account = *Stage::Instance().UiRoot()->findChild<UserAccount*>();
    auto* waiter = Game.Get("AccountWaiter").property("waiter").value<ImageWaiter*>();
    account.SignInGameService(waiter);
    // The waiter starts within the call, while the answer takes some steps to arrive.
    EXPECT_TRUE(Spins());
    Game.Step(5);
    EXPECT_FALSE(Spins());
    EXPECT_EQ(Service.ScreensShown, 1);

    // Already signed in, so the waiter has to be free again when the call returns, with no step in
    // between and no further leaderboard. The tap below shows that the widget still responds.
    account.SignInGameService(waiter);
    EXPECT_FALSE(Spins());
    EXPECT_EQ(Service.ScreensShown, 1);
    Game.Tap("BtnAccount");
    EXPECT_EQ(Service.ScreensShown, 2);
}

TEST_F(Account, TheScoreStaysClearOfTheRingAtTheHeightOfItsPulse)
{
    Show("AccountWidget {}");
    QQuickItem& ring = Game.Get("SignInPulsar");
    const double pulse = ring.findChild<UIPingPong*>()->property("scale").toDouble();
    for (const char* score : {"150", "1500", "150000"}) {
        QQuickItem& label = Game.Get("UserScore");
        label.setProperty("text", score);
        Game.Step();
        // Uses the width of the text as drawn, since the label itself may be wider than its text.
        const double textRight = label.mapToScene({label.property("contentWidth").toDouble(), 0}).x();
        // The ring reaches half its width to the left of its origin, enlarged by the pulse: at a
        // width of 100 and a pulse of 1.2 that would be 60 points.
        const double ringLeft = ring.mapToScene({-ring.width() * pulse / 2, 0}).x();
        EXPECT_LT(textRight, ringLeft) << score;
        // The gap must not be won by cutting the score off.
        EXPECT_FALSE(label.property("cut").toBool()) << score;
    }
}

TEST_F(Account, TapsAreIgnoredForTheTenSecondsOfASilentSignIn)
{
    Show("AccountWidget {}");
    // Without a value the service gives no answer at all, which is neither a success nor a
    // failure.
    Service.NextSignIn.reset();
    Game.Tap("BtnAccount");
    Game.Wait(9);
    Game.Tap("BtnAccount");
    EXPECT_TRUE(Spins());
    // The tap after nine seconds came while the first was still waiting, so only one login is
    // logged.
    EXPECT_EQ(Sdk.EventNames().count("login"), 1);

    // Completes the ten seconds. The waiter gives up, and the next tap counts as a new login.
    Game.Wait(1);
    EXPECT_FALSE(Spins());
    Game.Tap("BtnAccount");
    EXPECT_EQ(Sdk.EventNames().count("login"), 2);
}

TEST_F(Account, AFailedFirstSignInSaysNothingAndWaitsOutTheLimit)
{
    Show("AccountWidget {}");
    Service.NextSignIn = IGamesService::SignInStatus::Canceled;
    Game.Tap("BtnAccount");
    Game.Wait(9);
    // The refusal has long arrived, yet the waiter keeps turning until the ten seconds are over.
    EXPECT_TRUE(Spins());
    Game.Wait(1.1);
    EXPECT_FALSE(Spins());
    EXPECT_EQ(Game.Toasts.size(), 0);
}

TEST_F(Account, TheBackupPromptsSignInOutlivesIt)
{
    OpenPopup(UiElementType::PopupShowBackup);
    Game.Tap("BtnSaveGame");

    // The popup closes while its sign-in goes on, so the sign-in must not depend on the popup
    // still being there.
    EXPECT_FALSE(Game.IsShown("PopupShowBackup"));
    EXPECT_TRUE(Service.SignedIn);
    EXPECT_EQ(Sdk.EventNames().count("popup_show_backup_button"), 2);
}

TEST_F(Account, TheUpdateNoticeGivesWayToTheSettings)
{
    OpenPopup(UiElementType::PopupInfoUpdate);
    // Showing the notice is enough to clear the flag; no button has been tapped yet.
    EXPECT_FALSE(AppSettings::Instance().IsNewVertion);
    Game.Tap("PopupInfoUpdate/Settings");

    EXPECT_FALSE(Game.IsShown("PopupInfoUpdate"));
    EXPECT_TRUE(Game.IsShown("PopupSettings"));
}

TEST_F(Account, TheListShowsEachScoreAndNamesAPlayerWhoHasNoName)
{
    Service.Players = {{"1", "Ada"}, {"2", " "}};
    // The scores come in another order than the players, so each has to find its name by the id
    // and not by its place.
    Service.Scores = {{.PlayerId = "2", .Formatted = "900"}, {.PlayerId = "1", .Formatted = "40"}};
    Show("FriendList { width: 300 }");

    QStringList texts;
    for (const char* label : {"Username", "Score"}) {
        for (const QQuickItem* item : Game.FindAll(label))
            texts += item->property("text").toString();
    }
    // The names are collected before the scores. Player 2 leads with 900, and the blank name is
    // replaced by "Player".
    EXPECT_EQ(texts.join(' '), "Player Ada 900 40");
    EXPECT_FALSE(Game.IsShown("ArrowDown"));
}

TEST_F(Account, ALongListShowsTheArrowOfTheWayThatIsLeft)
{
    Service.Players.clear();
    for (int i = 0; i < 12; ++i) {
        const QString id = QString::number(i);
        Service.Players.push_back({id, "Player " + id});
        // The scores fall from 100 to 89, so the entries are already in the order of their rank.
        Service.Scores->push_back({.PlayerId = id, .Formatted = QString::number(100 - i)});
    }
    Show("FriendList { width: 300 }");
    Game.Step();
    EXPECT_TRUE(Game.IsShown("ArrowDownSign"));
    EXPECT_FALSE(Game.IsShown("ArrowUpSign"));

    // The view is reached as the second child of the arrow's parent, so this depends on the order
    // of the items there. The assertion below catches another type in that place.
    auto* view = qobject_cast<ScrollView*>(Game.Find("ArrowUp")->parentItem()->childItems().at(1));
    ASSERT_TRUE(view);
    view->SetPosition(1);
    Game.Step();
    EXPECT_TRUE(Game.IsShown("ArrowUpSign"));
    EXPECT_FALSE(Game.IsShown("ArrowDownSign"));
}

} // namespace
