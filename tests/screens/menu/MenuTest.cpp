/*
 * Drives the running game through its menu by tapping, dragging and holding items found by object
 * name, and compares what is shown with the level lists, the stored settings and the wallet. The
 * fixture starts a game for each test, and the tests then reach the game's state through its
 * singletons. A typical test writes progress or settings directly, opens a tab or restarts the
 * game, and expects the menu to have picked the change up.
 */
#include "data/levels/LevelManager.h"
#include "data/user/UserStorage.h"
#include "framework/navigation/NavigationService.h"
#include "framework/navigation/RiddlesNavigationArgs.h"
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "platform/engine/Stage.h"
#include "platform/ui/ScrollList.h"
#include "screens/rules/RulesNavigationArgs.h"
#include "screens/wallet/UIEnergyTimer.h"
#include "services/localization/LocalizationManager.h"
#include "support/GameHarness.h"
#include "support/PlayedLevels.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

class MenuTest : public testing::Test
{
protected:
    MenuTest() { game.Start(); }

    // The steps after the tap let the page change settle, so callers can read the new page at
    // once.
    void Open(const QString& tab)
    {
        game.Tap(tab);
        game.Step(4);
    }
    bool IsSelected(const QString& tab) const { return game.Get(tab).property("selected").toBool(); }
    // The list is looked up by name at each call, so it can be read again after a restart. The
    // cast is unchecked: the item must really be a ScrollList.
    ScrollList& List() const { return static_cast<ScrollList&>(game.Get("LevelList")); }
    // Returns a copy, which a test may keep across a restart.
    static LevelData Light(int index) { return LevelManager::Instance().LevelListOtherLight.at(index); }
    static QString CardOf(const LevelData& level) { return "Level" + QString::number(level.LevelNumber); }
    static LevelData CustomLevel(int number)
    {
        return {.LevelNumber = number,
                .Title = "test2 test2",
                .LevelType = LevelTargetEnum::Custom,
                .FEN = "k7/8/8/8/8/8/8/KQ6 w KQkq - 0 1",
                .IsCustom = true};
    }

    GameHarness game;
};

TEST_F(MenuTest, EachPageOpensOnItsFirstTabAndThenOnTheLastOneChosenEvenAfterARestart)
{
    EXPECT_TRUE(IsSelected("TabLight"));
    // Drops the sounds made so far, so that the comparison below sees just those of the one tap.
    game.Sounds.Played.clear();
    Open("TabHard");
    EXPECT_EQ(game.Sounds.Played, QStringList{"btn2"}) << "the tabs' own sound";
    Open("BtnMyWorks");
    EXPECT_TRUE(IsSelected("TabSolved"));
    Open("TabStarted");

    // The game is left on the works page with TabStarted chosen. The library's TabHard has to
    // survive the same restart, although its page was not the open one.
    game.Restart();
    EXPECT_TRUE(IsSelected("TabStarted"));
    Open("BtnLibrary");
    EXPECT_TRUE(IsSelected("TabHard"));
    EXPECT_EQ(List().Count(), std::ssize(LevelManager::Instance().LevelListOtherHard));
}

TEST_F(MenuTest, TheLowerPanelStandsFortyPointsAboveItsPlaceAtAnySize)
{
    for (const QSize size : {QSize(360, 640), QSize(800, 1280)}) {
        Stage::Instance().Window().resize(size);
        game.Step();
        const QQuickItem& panel = game.Get("LowerPanel");
        const QQuickItem& tabBar = *game.Get("BtnLibrary").parentItem();
        // The gap runs from the panel's bottom edge to the tab bar's top, 46 at both sizes. Both y
        // values are relative to their parents, so the sum is a gap only while the two share a
        // coordinate system.
        EXPECT_EQ(tabBar.y() - panel.y() - panel.height(), 6 + 40);
    }
}

TEST_F(MenuTest, AStoredPageThatNoTabLeadsToIsPassedOver)
{
    // The settings are changed behind the running menu and are read at the restart, which must
    // fall back to the first page and its first tab.
    AppSettings::SetMenuPage(3);
    AppSettings::SetMenuSubPage({{0, 11}, {1, 99}});
    game.Restart();
    EXPECT_TRUE(IsSelected("TabLight"));
    EXPECT_TRUE(game.IsShown(CardOf(Light(0))));
}

TEST_F(MenuTest, AListKeepsItsPlaceUntilItsOwnTabIsTappedAgain)
{
    const QPoint middle = GameHarness::CentreOf(List());
    // The finger moves up by 400, from 200 below the centre to 200 above it, which scrolls the
    // list down.
    game.Drag(middle + QPoint(0, 200), middle - QPoint(0, 200));
    game.Wait(3);
    const double offset = List().Offset();
    // Fatal on purpose: had the list not moved, the comparisons with zero below would prove
    // nothing.
    ASSERT_GT(offset, 200);

    Open("TabMedium");
    EXPECT_EQ(List().Offset(), 0);
    Open("TabLight");
    EXPECT_NEAR(List().Offset(), offset, 1);
    game.Restart();
    EXPECT_NEAR(List().Offset(), offset, 1);
    // TabLight is already open here, so this tap returns to the top, unlike the earlier one that
    // came from TabMedium.
    Open("TabLight");
    EXPECT_EQ(List().Offset(), 0);
}

TEST_F(MenuTest, TheWheelScrollsAListOverItsCards)
{
    const QPoint point = GameHarness::CentreOf(game.Get(CardOf(Light(0))));
    // Qt counts 120 units to a wheel notch, so -1200 is ten notches downwards. The point lies on a
    // card, which must let the event through to the list.
    QWheelEvent wheel(point, point, {}, {0, -1200}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Stage::Instance().Window(), &wheel);
    game.Wait(1);
    EXPECT_GT(List().Offset(), List().height());
}

TEST_F(MenuTest, ARecycledCardShowsNothingOfTheLevelBefore)
{
    // Indexes 0 to 3 get 3, 2, 1 and 0 stars. Zero stars means started but not solved, hence six
    // stars and three solved marks.
    for (int index = 0; index < 4; ++index)
        MarkAsPlayed(Light(index), 3 - index);
    EXPECT_EQ(game.FindAll("Star").size(), 3U + 2 + 1);
    EXPECT_EQ(game.FindAll("LevelList/Solved").size(), 3U);
    EXPECT_FALSE(game.IsShown("LevelList/New"));

    // Goes down to 2000 in steps of 100 instead of one jump, so that cards are handed from level
    // to level on the way. The bound on titles below shows that they are reused, not added.
    for (int notch = 1; notch <= 20; ++notch)
        List().SetOffset(notch * 100);
    EXPECT_FALSE(game.IsShown("Star") || game.IsShown("LevelList/Solved"));
    EXPECT_LE(game.FindAll("LevelList/Title").size(), 8U);
}

TEST_F(MenuTest, TabsAndFiltersFollowWhatIsSolvedAndStarted)
{
    const int levels = List().Count();
    const int solved = levels / 20;
    // The loop includes its upper bound, so one more level is started without being solved. With
    // 100 levels, indexes 0 to 4 are solved, index 5 is started, and the tab says 5%.
    for (int index = 0; index <= solved; ++index)
        MarkAsPlayed(Light(index), index < solved ? 1 : 0);
    EXPECT_EQ(game.TextOf("TabLight/Progress"), QString::number(100 * solved / levels) + '%');
    AppSettings::SetIsHideComplete(true);
    EXPECT_EQ(List().Count(), levels - solved);

    // Hiding solved levels is still switched on here, yet the page of solved levels must list
    // them.
    Open("BtnMyWorks");
    EXPECT_EQ(game.TextOf("TabSolved/Progress").toInt(), solved);
    EXPECT_EQ(List().Count(), solved);
    Open("TabStarted");
    EXPECT_EQ(game.TextOf("TabStarted/Progress"), "1");
    EXPECT_TRUE(game.IsShown(CardOf(Light(solved))));
    EXPECT_FALSE(game.IsShown("NoLevels"));
}

TEST_F(MenuTest, ALongPressResetsAPlayedLevelOnlyWhenConfirmed)
{
    const LevelData level = Light(0);
    MarkAsPlayed(level, 2);
    Open("BtnMyWorks");
    // The check at the top of the loop runs before each answer, so the second pass proves that
    // cancelling kept the win.
    for (const char* answer : {"BtnCancel", "BtnOk"}) {
        EXPECT_TRUE(LevelsStorage::Instance().ProgressOf(level)->IsFinished());
        game.Hold(game.Get(CardOf(level)), 1.2);
        game.Tap(answer);
    }
    EXPECT_FALSE(LevelsStorage::Instance().ProgressOf(level)->IsStarted());
    EXPECT_TRUE(game.IsShown("NoLevels"));

    // The level is now unplayed, so the same long press has nothing to reset and brings up no
    // dialog.
    Open("BtnLibrary");
    game.Hold(game.Get(CardOf(level)), 1.2);
    EXPECT_FALSE(game.IsShown("DialogText"));
}

TEST_F(MenuTest, TheResetWarningLooksDangerousAndMakesKeepingTheMainButton)
{
    const LevelData level = Light(0);
    MarkAsPlayed(level, 2);
    Open("BtnMyWorks");
    game.Hold(game.Get(CardOf(level)), 1.2);

    EXPECT_EQ(game.TextOf("BtnOk"), "Reset progress");
    EXPECT_EQ(game.Get("BtnOk").property("kind"), "danger");
    EXPECT_EQ(game.TextOf("BtnCancel"), "Cancel");
    EXPECT_EQ(game.Get("BtnCancel").property("kind"), "primary");
}

TEST_F(MenuTest, ACustomCardShowsItsOwnProgressAndNotThatOfTheBuiltInLevelWithItsNumber)
{
    MarkAsPlayed(*LevelManager::Instance().FindLevel(0), 3);
    MarkAsPlayed(CustomLevel(0), 0);
    // Would hide the custom card if it took over the built-in level's three stars.
    AppSettings::SetIsHideComplete(true);
    Open("BtnCustom");
    Open("TabMyGames");
    EXPECT_EQ(game.TextOf("Level0/Title"), "Custom game");
    EXPECT_FALSE(game.IsShown("Star") || game.IsShown("Level0/Solved"));
}

TEST_F(MenuTest, ASavedGameOpensALockedLevel)
{
    const LevelList& levels = LevelManager::Instance().LevelListOtherLight;
    const auto locked = std::ranges::find(levels, true, &LevelData::Lock);
    ASSERT_NE(locked, levels.end());
    // Two cards stand in a row, so the integer division gives the row: index 31 is in row 15. The
    // 8 is added to the row height for the gap between rows.
    List().SetOffset(static_cast<double>((locked - levels.begin()) / 2) *
                     (List().property("rowHeight").toDouble() + 8));
    EXPECT_TRUE(game.IsShown(CardOf(*locked) + "/Lock"));
    MarkAsPlayed(*locked, 0);
    EXPECT_FALSE(game.IsShown(CardOf(*locked) + "/Lock"));
}

TEST_F(MenuTest, TheLongPressIsExplainedOnceAndOnlyOnTheFreeList)
{
    MarkAsPlayed(LevelManager::Instance().LevelListFree.at(0), 1);
    Open("BtnMyWorks");
    Open("BtnLibrary");
    EXPECT_TRUE(game.Toasts.isEmpty());
    Open("TabFree");
    Open("TabFree");
    // Comparing the whole list also shows that the second tap on TabFree added no toast.
    EXPECT_EQ(game.Toasts, QStringList{LocalizationManager::Instance().GetString("tap_and_hold_delete")});
}

TEST_F(MenuTest, TheWalletFollowsItsCurrenciesAndCountsDownOnlyBelowTheMaximum)
{
    using enum UserStorage::UserBoostType;
    UserStorage& wallet = UserStorage::Instance();
    wallet.ModifyBoostType(Coins, 7);
    EXPECT_EQ(game.TextOf("btnShopCoin/Count").toInt(), wallet.Coins());
    EXPECT_FALSE(game.IsShown("EnergyCountdown"));

    wallet.ModifyBoostType(Energy, -wallet.Energy());
    game.Wait(2);
    EXPECT_EQ(game.TextOf("btnShopEnergy/Count"), "0");
    // Energy takes an hour to come back, and about two seconds have gone. The last digit is left
    // open, so 59:50 to 59:59 would pass.
    EXPECT_TRUE(game.TextOf("EnergyCountdown").startsWith("59:5"));
    EXPECT_EQ(UIEnergyTimer::Format(3601), "01:00:01");
}

TEST_F(MenuTest, TheBackKeyAsksBeforeQuitting)
{
    game.PressBack();
    game.Tap("BtnOk");
    EXPECT_FALSE(game.HasAskedToQuit);
    game.PressBack();
    // The button that leaves is BtnCancel, while BtnOk keeps the player in the game.
    EXPECT_EQ(game.TextOf("BtnCancel"), "Quit");
    game.Tap("BtnCancel");
    EXPECT_TRUE(game.HasAskedToQuit);
}

TEST_F(MenuTest, AMenuRequestOpensNoPopupWhateverItCarriesAndTheMenuGivesUpTheBackKeyOnLeaving)
{
    const auto locked = std::make_shared<const LevelData>(Light(30));
    for (const RiddlesNavigationArgs& request :
         {RiddlesNavigationArgs(locked), RiddlesNavigationArgs(UiElementType::PopupShop)}) {
        NavigationService::Instance().Navigate(request);
        game.WaitForScene("Riddles");
        game.Step(30);
        EXPECT_EQ(UIManager::Instance().GetTopPopup(), nullptr);
    }

    NavigationService::Instance().Navigate(RulesNavigationArgs());
    game.WaitForScene("Rules");
    // If the menu still listened for the back key, its question about quitting would be on top
    // after the return.
    game.PressBack();
    game.WaitForScene("Riddles");
    EXPECT_EQ(UIManager::Instance().GetTopPopup(), nullptr) << "the menu's back key went on in the tutorial";
}

TEST_F(MenuTest, TheBackupIsOfferedOnceWhenEnoughIsSolved)
{
    for (int index = 0; index < 11; ++index)
        MarkAsPlayed(Light(index), 1);
    // The offer is made when the game starts, so it takes one restart to see it and a second to
    // see that it is not repeated.
    game.Restart();
    EXPECT_TRUE(game.IsShown("BtnSaveGame"));
    game.Restart();
    EXPECT_FALSE(game.IsShown("BtnSaveGame"));
}

} // namespace
