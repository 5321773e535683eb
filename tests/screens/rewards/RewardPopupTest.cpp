/*
 * Opens the reward popup over a running game and follows its icon to the wallet's counter. The
 * popup is handed a credit callback and decides when to run it: on landing, at once where there is
 * no flight, or early when something cuts it short. The tests compare the wallet with the note in
 * Before at chosen moments, so they depend on the popup's timing, and they wait on afterwards to
 * catch a second credit.
 */
#include "framework/navigation/NavigationService.h"
#include "framework/popups/UIManager.h"
#include "screens/rewards/PopupReward.h"
#include "screens/rules/RulesNavigationArgs.h"
#include "support/GameHarness.h"
#include "support/Wallet.h"

#include <gtest/gtest.h>

namespace {

class RewardPopup : public testing::Test
{
protected:
    RewardPopup() { Game.Start(); }

    void GiveCoins()
    {
        Before = Wallet::Now();
        // The popup is told the amount only to show it; the wallet changes when this callback
        // runs, so counting its effect shows how often the popup called it.
        const auto credit = [] { UserStorage::Instance().ModifyBoostType(UserStorage::UserBoostType::Coins, 50); };
        UIManager::Instance()
            .CreateNewUIElement<PopupReward>(UiElementType::PopupReward)
            ->Initialized(DailyRewardType::Coins, 50, {&UserStorage::Instance(), credit});
    }

    GameHarness Game;
    Wallet Before;
};

TEST_F(RewardPopup, ItsIconFliesToTheCounterAndIsCreditedThere)
{
    GiveCoins();
    Game.Wait(1);
    EXPECT_EQ(Game.TextOf("RewardCount"), "50");
    EXPECT_TRUE(Game.IsShown("CoinReward"));
    EXPECT_FALSE(Game.IsShown("KeyReward"));

    Game.Wait(1.3);
    // At 2.3 seconds the icon has left its place but not landed, so nothing is credited yet. By
    // 2.8 seconds it has.
    EXPECT_FALSE(Game.IsShown("CoinReward"));
    EXPECT_EQ(Before.Gained(), Wallet{});
    Game.Wait(0.5);
    EXPECT_EQ(Before.Gained(), Wallet{.Coins = 50});
    EXPECT_EQ(Game.CentreOf(Game.Get("FlyingReward")), Game.CentreOf(Game.Get("PopupReward/WalletCoins")));

    Game.Wait(2);
    EXPECT_FALSE(Game.IsShown("PopupReward"));
    EXPECT_FALSE(Game.IsShown("FlyingReward"));
    EXPECT_EQ(Before.Gained(), Wallet{.Coins = 50});
}

TEST_F(RewardPopup, ADailyGiftIsShownAndFliesAsGoodsDo)
{
    Before = Wallet::Now();
    const DailyOfferManager::DailyConfig gift{.Day = 2, .Gift = {DailyRewardType::Key, 5}};
    const auto credit = [] { UserStorage::Instance().ModifyBoostType(UserStorage::UserBoostType::Key, 5); };
    UIManager::Instance()
        .CreateNewUIElement<PopupReward>(UiElementType::PopupReward)
        ->Initialized(gift, {&UserStorage::Instance(), credit});
    Game.Wait(1);
    EXPECT_EQ(Game.TextOf("RewardCount"), "5");
    EXPECT_TRUE(Game.IsShown("KeyReward"));
    EXPECT_FALSE(Game.IsShown("CoinReward"));

    Game.Wait(1.8);
    EXPECT_EQ(Before.Gained(), Wallet{.Keys = 5});
    EXPECT_EQ(Game.CentreOf(Game.Get("FlyingReward")), Game.CentreOf(Game.Get("PopupReward/WalletKeys")));
    Game.Wait(2);
    EXPECT_EQ(Before.Gained(), Wallet{.Keys = 5});
}

TEST_F(RewardPopup, APurchaseIsHeardAsItsFlightIsDueAndAgainAsItSetsOffAndADailyGiftOnlyThen)
{
    const auto flights = [this] { return Game.Sounds.Played.count("sound_magic_wind"); };
    GiveCoins();
    Game.Wait(1.4);
    // The flight is due between 1.4 and 1.6 seconds.
    EXPECT_EQ(flights(), 0);
    Game.Wait(0.2);
    EXPECT_EQ(flights(), 2);

    // Lets the purchase finish, so that no late sound of it is counted for the gift.
    Game.Wait(3);
    Game.Sounds.Played.clear();
    // The empty credit pays nothing, as only the sound matters here.
    UIManager::Instance()
        .CreateNewUIElement<PopupReward>(UiElementType::PopupReward)
        ->Initialized(DailyOfferManager::DailyConfig{.Day = 0, .Gift = {DailyRewardType::Key, 3}}, {});
    Game.Wait(1.6);
    EXPECT_EQ(flights(), 1);
}

TEST_F(RewardPopup, ASceneWithoutAFlightToCopyStillCreditsOnce)
{
    NavigationService::Instance().Navigate(RulesNavigationArgs());
    Game.WaitForScene("Rules");
    GiveCoins();
    Game.Wait(1.6);
    EXPECT_FALSE(Game.IsShown("FlyingReward"));
    // Credited by 1.6 seconds already, since there is no landing to wait for.
    EXPECT_EQ(Before.Gained(), Wallet{.Coins = 50});
    Game.Wait(3);
    EXPECT_EQ(Before.Gained(), Wallet{.Coins = 50});
}

TEST_F(RewardPopup, WhateverCutsItShortBeforeOrDuringTheFlightItIsCreditedOnce)
{
    // A map runs through its keys in alphabetical order, not in the order written here.
    const std::map<std::string, std::function<void()>> interruptions{
        {"the back key", [&] { Game.PressBack(); }},
        {"a scene change", [] { NavigationService::Instance().Navigate(RulesNavigationArgs()); }},
        {"quitting", [&] { Game.Restart(); }},
        {"the background", [&] {
             Game.Pause();
             // Checked before resuming: the credit must come with the pause itself, as an app in
             // the background may never return.
             EXPECT_EQ(Before.Gained(), Wallet{.Coins = 50});
             Game.Resume();
         }}};

    for (const auto& [name, interrupt] : interruptions) {
        // 0.2 seconds falls before the flight sets off and 1.6 just after it.
        for (const double seconds : {0.2, 1.6}) {
            GiveCoins();
            Game.Wait(seconds);
            interrupt();
            // Longer than a flight needs to land, so a credit on landing that followed the early
            // one would show up as 100 coins.
            Game.Wait(4);
            EXPECT_EQ(Before.Gained(), Wallet{.Coins = 50}) << name << " after " << seconds;
        }
    }
}

} // namespace
