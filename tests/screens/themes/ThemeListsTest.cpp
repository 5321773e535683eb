/*
 * Opens the board and piece theme lists from the settings, taps themes by their shown name and
 * reads back which one carries the chosen mark. The game starts in the fixture's constructor, so a
 * test body can set the coins at once. Purchases have to show in the list and in the wallet, and
 * the chosen themes have to survive a restart.
 */
#include "data/user/UserStorage.h"
#include "gameplay/themes/ThemesManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

class ThemeListsTest : public testing::Test
{
protected:
    ThemeListsTest() { game.Start(); }

    void OpenList(const QString& row)
    {
        game.Tap("BtnSettings");
        game.Tap(row);
    }

    void TapTheme(const QString& name)
    {
        // FAIL needs a void function; a missing name marks the test as failed without stopping the
        // caller.
        for (QQuickItem* label : game.FindAll("ThemeName")) {
            if (label->property("text") == name)
                return game.Tap(*label->parentItem());
        }
        FAIL() << "No theme is called " << name.toStdString();
    }

    QString MarkedTheme() const
    {
        return game.Get("ThemeChosen").parentItem()->findChild<QObject*>("ThemeName")->property("text").toString();
    }

    GameHarness game;
};

} // namespace

TEST_F(ThemeListsTest, ThemesAreBoughtChosenAndKeptAfterARestart)
{
    // Exactly the price of Sand and Royal together, so the balance ends at 0.
    UserStorage::Instance().SetCoins(100);
    OpenList("BtnThemesBoard");
    TapTheme("Ocean");
    EXPECT_EQ(MarkedTheme(), "Ocean");

    TapTheme("Sand");
    game.Tap("PopupThemesLock/BtnClose");
    EXPECT_EQ(MarkedTheme(), "Ocean");
    TapTheme("Sand");
    game.Tap("BtnBuy");
    EXPECT_EQ(MarkedTheme(), "Sand");
    EXPECT_EQ(game.FindAll("ThemeLock").size(), 3u);

    game.PressBack();
    game.Tap("BtnThemesPiece");
    TapTheme("Royal");
    game.Tap("BtnBuy");
    EXPECT_EQ(UserStorage::Instance().Coins(), 0);

    game.Restart();
    OpenList("BtnThemesBoard");
    EXPECT_EQ(MarkedTheme(), "Sand");
    game.PressBack();
    game.Tap("BtnThemesPiece");
    EXPECT_EQ(MarkedTheme(), "Royal");
}

TEST_F(ThemeListsTest, OpeningAListChoosesItsCurrentThemeAgain)
{
    ThemesManager& themes = ThemesManager::Instance();
    std::map<std::string, int> changes;
    QObject counter;
    // Subscribed after the start, so the counts hold what opening the lists raises. Opening one
    // announces its theme once although nothing was tapped.
    themes.OnChangeThemesBoard.Subscribe(&counter, [&] { ++changes["board"]; });
    themes.OnChangeThemesPieces.Subscribe(&counter, [&] { ++changes["pieces"]; });

    OpenList("BtnThemesBoard");
    EXPECT_EQ(changes, (std::map<std::string, int>{{"board", 1}}));
    EXPECT_EQ(MarkedTheme(), "Walnut");
    game.PressBack();
    game.Tap("BtnThemesPiece");
    EXPECT_EQ(changes, (std::map<std::string, int>{{"board", 1}, {"pieces", 1}}));
}

TEST_F(ThemeListsTest, OneCoinTooFewLeadsOutOfTheSettingsToTheShop)
{
    // Token costs 50. The refused purchase closes the settings popups on the way to the shop and
    // leaves coins and theme as they were.
    UserStorage::Instance().SetCoins(49);
    OpenList("BtnThemesPiece");
    TapTheme("Token");
    game.Tap("BtnBuy");
    game.Tap("BtnOk");

    EXPECT_TRUE(game.IsShown("ShopNotAvailable"));
    EXPECT_FALSE(game.IsShown("PopupThemesPiece"));
    EXPECT_FALSE(game.IsShown("BtnThemesPiece"));
    EXPECT_EQ(UserStorage::Instance().Coins(), 49);
    EXPECT_EQ(ThemesManager::Instance().ThemesPieceId(), 0);
}
