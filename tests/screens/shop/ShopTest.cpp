/*
 * Plays the real game through its buttons against a fake service SDK and checks what the shop, the
 * locked-level popup and the hint popup take from the wallet and put into it. Start hands over the
 * remote values and binds the fake before it starts the game. Tests then tap items by name and
 * read the UserStorage singleton. Checks made before a wait show what is booked at once, those
 * after it what has settled.
 */
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "gameplay/match/GameManager.h"
#include "platform/ui/ScrollList.h"
#include "screens/shop/PopupShowLock.h"
#include "support/MatchPlayer.h"
#include "support/fakes/FakeServiceSdk.h"

#include <gmock/gmock.h>

namespace {

class ShopTest : public testing::Test
{
protected:
    // Just over the five seconds after which the ad card pays, so waiting this long earns the
    // reward.
    static constexpr double AdSeconds = 5.2;

    void Start(const IConfigSource::Values& remoteValues = {})
    {
        sdk.RemoteValues.insert(remoteValues);
        game.BindPorts = [this](Container& container) { sdk.ProvideIn(container); };
        game.Start();
    }

    // Offers count from 0. With the built-in table, offer 0 sells 5 keys for 50 coins and offer 1
    // sells 12 keys for 100.
    void Buy(int offer)
    {
        game.Tap("btnShopKey");
        game.Tap(*game.FindAll("BtnBuy").at(offer));
    }

    /// Answers the level's number.
    int TapLockedLevel()
    {
        const LevelList& levels = LevelManager::Instance().LevelListOtherLight;
        const auto locked = std::ranges::find(levels, true, &LevelData::Lock);
        auto& list = static_cast<ScrollList&>(game.Get("LevelList"));
        // The list shows two levels to a row, so the level at index 5 is in row 2. Scrolling there
        // first brings its button into reach of the tap. The level list must contain a locked
        // level.
        const auto row = static_cast<int>(locked - levels.begin()) / 2;
        list.SetOffset(row * (list.property("rowHeight").toDouble() + list.property("spacing").toDouble()));
        game.Tap("Level" + QString::number(locked->LevelNumber));
        return locked->LevelNumber;
    }

    // A hint costs 3 energy, so 1 leaves the player 2 short and the tap opens the refill popup.
    void AskForAHintWithOneEnergy()
    {
        player.Open(LevelManager::Instance().LevelListOtherLight.front());
        Wallet().SetEnergy(1);
        game.Tap("BtnBoost");
    }

    static UserStorage& Wallet() { return UserStorage::Instance(); }

    // Members are destroyed from the last to the first, so the fake outlives the game that is
    // bound to it.
    FakeServiceSdk sdk;
    GameHarness game;
    MatchPlayer player{game};
};

} // namespace

TEST_F(ShopTest, SellsForExactlyThePriceAndDeliversAtOnceWhileTheIconFlies)
{
    Start({{"start_coin_count", "99"}});
    Buy(1);
    EXPECT_EQ(game.TextOf("DialogTitle"), "Not enough coins");
    game.Tap("BtnOk");
    EXPECT_EQ(game.FindAll("PopupShop").size(), 1u);
    EXPECT_EQ(Wallet().Coins(), 99);
    game.PressBack();

    Wallet().SetCoins(100);
    Buy(1);
    EXPECT_FALSE(game.IsShown("PopupShop"));
    EXPECT_TRUE(game.IsShown("PopupReward"));
    // The price and the goods are on the disk together, as a kill while the icon flies would leave them.
    QTemporaryDir killed;
    game.CopyDataTo(killed.path());
    EXPECT_EQ(Wallet().Coins(), 0);
    EXPECT_EQ(Wallet().KeyCount(), 15);
    game.Wait(5);
    EXPECT_EQ(Wallet().KeyCount(), 15);

    game.Stop();
    game.Options.Folders = AppFolders::Standard(killed.path());
    game.Start();
    EXPECT_EQ(Wallet().Coins(), 0);
    EXPECT_EQ(Wallet().KeyCount(), 15);
}

TEST_F(ShopTest, GoodsThatWerePaidForArriveOnceThoughThePlayerLeaves)
{
    // 100 coins pay for offer 0 twice, so the keys go 3, 8, 13. Going back interrupts the first
    // purchase, a restart the second.
    Start({{"start_coin_count", "100"}});
    Buy(0);
    game.PressBack();
    game.Wait(5);
    EXPECT_EQ(Wallet().KeyCount(), 8);

    Buy(0);
    game.Restart();
    EXPECT_EQ(Wallet().KeyCount(), 13);
    EXPECT_EQ(Wallet().Coins(), 0);
}

TEST_F(ShopTest, OffersOnlyWhatItCanDeliverAndPaysTheExtras)
{
    // The last entry alone can be sold: the others are a bare number, a reward of type 4, a
    // negative price and a price of type 3. Its extra of type 9 is dropped too, which leaves two.
    Start({{"_shop_other_config", R"([7, {rewardType:4, rewardCount:1, priceType:1, priceCount:1},
        {rewardType:3, rewardCount:1, priceType:1, priceCount:-5}, {rewardType:3, rewardCount:1, priceType:3, priceCount:1},
        {rewardType:3, rewardCount:2, priceType:1, priceCount:10, shopSubConfig:[{rewardType:2, rewardCount:4},
            {rewardType:9, rewardCount:1}, {rewardType:1, rewardCount:6}]}])"}});
    game.Tap("btnShopEnergy");
    EXPECT_EQ(game.FindAll("ShopOffer").size(), 1u);
    EXPECT_EQ(game.FindAll("Extra").size(), 2u);

    game.Tap("BtnBuy");
    game.Wait(5);
    // From 3 keys, 15 energy and 50 coins: 3 + 2 = 5 keys, 15 + 4 = 19 energy, 50 - 10 + 6 = 46
    // coins.
    EXPECT_EQ(std::tuple(Wallet().KeyCount(), Wallet().Energy(), Wallet().Coins()), std::tuple(5, 19, 46));
}

TEST_F(ShopTest, HasNothingForCoinsOrWithAnUnreadableTable)
{
    Start({{"_shop_other_config", "[{"}});
    for (const char* button : {"btnShopCoin", "btnShopKey"}) {
        game.Tap(button);
        EXPECT_TRUE(game.IsShown("ShopNotAvailable")) << button;
        EXPECT_FALSE(game.IsShown("ShopOffer")) << button;
        game.Tap("BtnClose");
    }
}

TEST_F(ShopTest, KeysOpenALockedLevelAndTooFewLeadToTheShop)
{
    Start({{"_enable_ads", "false"}});
    TapLockedLevel();
    EXPECT_FALSE(game.IsShown("BtnShowVideo"));
    game.Tap("BtnGetKey");
    EXPECT_EQ(game.TextOf("DialogTitle"), "Not enough keys");
    game.Tap("BtnOk");
    game.Tap(*game.FindAll("BtnBuy").front());
    game.Wait(5);

    const int number = TapLockedLevel();
    game.Tap("BtnGetKey");
    player.WaitForMatch();
    EXPECT_EQ(GameManager::Instance()->LevelData().LevelNumber, number);
    // 3 keys at the start, 5 bought and 5 paid for the level leave 3.
    EXPECT_EQ(Wallet().KeyCount(), 3);
}

TEST_F(ShopTest, TheUnlockPopupKeepsTheRemoteSizeOfABooster)
{
    EXPECT_EQ(PopupShowLock().CountReward(), 10);
    Start({{"_helper_boost_10", "7"}});
    TapLockedLevel();
    EXPECT_EQ(GetComponent<PopupShowLock>(&game.Get("PopupShowLock"))->CountReward(), 7);
}

TEST_F(ShopTest, ALevelBoughtWithKeysIsOpenAtOnceAndStillPaysItsFirstWin)
{
    Start({{"_enable_ads", "false"}});
    Wallet().ModifyBoostType(UserStorage::UserBoostType::Key, 2);
    const int number = TapLockedLevel();
    game.Tap("BtnGetKey");
    // Before the game has had a frame in which to save it.
    EXPECT_TRUE(LevelsStorage::Instance().IsLevelWasCompleted(number));
    player.WaitForMatch();
    // Read after the purchase, so the comparison below sees the win's reward alone. The purchase
    // already marked the level as completed, which must not cost the player the first-win reward.
    const int energy = Wallet().Energy();

    player.Win();
    game.Wait(5);
    EXPECT_GT(Wallet().Energy(), energy);
}

TEST_F(ShopTest, AnAdOpensALockedLevelOnlyIfItIsWatched)
{
    Start();
    TapLockedLevel();
    game.Tap("BtnShowVideo");
    game.Tap("AdCard/BtnClose");
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("PopupShowLock"));
    EXPECT_FALSE(GameManager::Instance());

    const int number = TapLockedLevel();
    game.Tap("BtnShowVideo");
    game.Wait(AdSeconds);
    game.PressBack();
    player.WaitForMatch();
    EXPECT_EQ(GameManager::Instance()->LevelData().LevelNumber, number);
    EXPECT_EQ(Wallet().KeyCount(), 3);
}

TEST_F(ShopTest, CoinsRefillAHint)
{
    Start();
    AskForAHintWithOneEnergy();
    EXPECT_TRUE(game.TextOf("EnergyText").startsWith("You need 2 more"));
    game.Tap("BtnGetCoin");
    // The 50 starting coins buy 3 energy, 1 + 3 = 4, and nothing is left for the second try.
    EXPECT_EQ(std::pair(Wallet().Energy(), Wallet().Coins()), std::pair(4, 0));

    Wallet().SetEnergy(1);
    game.Tap("BtnBoost");
    game.Tap("BtnGetCoin");
    game.Tap("BtnOk");
    EXPECT_TRUE(game.IsShown("ShopNotAvailable"));
    EXPECT_EQ(Wallet().Energy(), 1);
}

TEST_F(ShopTest, AnAdRefillsAHintEvenIfTheGameIsQuitRightAfterIt)
{
    Start();
    AskForAHintWithOneEnergy();
    game.Tap("BtnShowVideo");
    game.Wait(AdSeconds + 1);
    EXPECT_EQ(Wallet().Energy(), 4);
    EXPECT_FALSE(game.IsShown("PopupShowLock"));

    Wallet().SetEnergy(0);
    game.Tap("BtnBoost");
    game.Tap("BtnShowVideo");
    // No extra second here, unlike above: the restart comes as soon as the ad is over, and the 3
    // energy must already be saved.
    game.Wait(AdSeconds);
    game.Restart();
    EXPECT_EQ(Wallet().Energy(), 3);
}
