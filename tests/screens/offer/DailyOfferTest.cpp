/*
 * Takes the daily gift through the game's own button and popup, and checks what reaches
 * UserStorage, what the slots show and what outlives a restart. Tests either start the game with
 * its usual ports or call StartWithFakes, which binds a fake service SDK with chosen remote values
 * and a fake ad SDK. The popup is read through object names, one letter for each gift, and days
 * pass by setting the harness's clock.
 */
#include "data/user/UserStorage.h"
#include "framework/settings/AppSettings.h"
#include "screens/offer/PopupDailyOffer.h"
#include "support/GameHarness.h"
#include "support/LogWatch.h"
#include "support/fakes/FakeAdsSdk.h"
#include "support/fakes/FakeServiceSdk.h"

#include <gtest/gtest.h>

namespace {

class DailyOfferTest : public testing::Test
{
protected:
    // The values and the binding must be in place before Start. The fakes are members, so a test
    // can change them later and restart the game to have them read again.
    void StartWithFakes(const IConfigSource::Values& remoteValues)
    {
        sdk.RemoteValues.insert(remoteValues);
        game.BindPorts = [this](Container& container) {
            sdk.ProvideIn(container);
            container.Provide<FakeAdsSdk, IAdsSdk>(ads);
        };
        game.Start();
    }

    /// A letter for each gift: Active, Complete or Lock.
    QString Gifts() const
    {
        QString letters;
        for (const QQuickItem* item : game.VisibleItems()) {
            // The letter after "Gift" tells the state, so "GiftActive" gives A. The bare name
            // "Gift" belongs to the slot itself and has no fifth letter to read.
            if (const QString name = item->objectName(); name.startsWith("Gift") && name != "Gift")
                letters += name[4];
        }
        return letters;
    }

    // The active mark lies inside its slot, and it is the slot that takes the tap.
    void TapActiveGift() { game.Tap(*game.Get("GiftActive").parentItem()); }
    /// The counts that the slots show, in their order.
    QStringList Counts() const
    {
        QStringList counts;
        for (QQuickItem* slot : game.FindAll("Gift"))
            counts += GetComponent<DailyOfferReward>(slot)->property("rewardCount").value<Label*>()->Text();
        return counts;
    }
    static std::pair<int, int> KeysAndCoins()
    {
        return {UserStorage::Instance().KeyCount(), UserStorage::Instance().Coins()};
    }

    // The fakes are declared before the harness and so destroyed after it, because the game is
    // given references to them.
    FakeServiceSdk sdk;
    FakeAdsSdk ads;
    GameHarness game;
};

} // namespace

TEST_F(DailyOfferTest, TheCycleOfEnergyGoesRoundInFiveDaysAcrossAMonthsEnd)
{
    // The gifts of the shipped game: 1, 2, 3 and 5 energy, on top of the 15 that a new player has.
    const std::tuple<const char*, const char*, int> days[] = {
        {"ALLL", "CLLL", 16}, {"CALL", "CCLL", 18}, {"CCAL", "CCCL", 21}, {"CCCA", "LLLL", 26}, {"ALLL", "CLLL", 27}};
    // 2024 is a leap year, so the five days are 27, 28 and 29 February and 1 and 2 March.
    game.Clock.Set({QDate(2024, 2, 27), QTime(12, 0)});
    game.Start();
    const std::pair<int, int> untouched = KeysAndCoins();

    // The totals grow by the day's gift: 15 + 1 = 16, + 2 = 18, + 3 = 21, + 5 = 26, and + 1 = 27
    // when the cycle begins again. After the fourth gift the slots are all locked, since the next
    // round opens only on the following day.
    for (const auto& [before, after, energy] : days) {
        game.Tap("BtnDailyOffer");
        EXPECT_EQ(Gifts(), before);
        TapActiveGift();
        // Long enough for the ad to run out and the gift to arrive.
        game.Wait(9);
        EXPECT_EQ(UserStorage::Instance().Energy(), energy);

        game.Tap("BtnDailyOffer");
        EXPECT_EQ(Gifts(), after);
        game.PressBack();
        game.Clock.AdvanceDays(1);
    }
    EXPECT_EQ(KeysAndCoins(), untouched);
}

TEST_F(DailyOfferTest, ASkippedAdPaysNothingAndAWatchedOneSurvivesQuitting)
{
    game.Start();
    game.Tap("BtnDailyOffer");
    TapActiveGift();
    // The ad is closed before its end, so the energy stays at 15 and the gift can be tried again.
    game.Tap("AdCard/BtnClose");
    game.Wait(4);
    EXPECT_EQ(UserStorage::Instance().Energy(), 15);

    game.Tap("BtnDailyOffer");
    TapActiveGift();
    // Stops the game after the ad has been watched but without waiting for the rest, and the gift
    // must still be there at the next start.
    game.Wait(5.5);
    game.Restart();
    EXPECT_EQ(UserStorage::Instance().Energy(), 16);

    // From 20:44:39.5 to midnight there are 3 h 15 min 20.5 s, shown as 03:15:20.
    game.Clock.Set({game.Clock.Today(), QTime(20, 44, 39, 500)});
    game.Step();
    EXPECT_EQ(game.TextOf("BtnDailyOffer/Countdown"), "03:15:20");
    game.Tap("BtnDailyOffer");
    game.Tap(*game.FindAll("Gift").front());
    EXPECT_EQ(game.Toasts.last(), "You have already done this one.");

    game.Clock.AdvanceDays(1);
    game.Step(2);
    EXPECT_EQ(Gifts(), "CALL") << "the open popup follows midnight";
}

TEST_F(DailyOfferTest, TakingTheGiftPaysItAndMarksTheDayTogetherOnTheDiskAtOnce)
{
    game.Start();
    const int energy = UserStorage::Instance().Energy();
    game.Tap("BtnDailyOffer");
    TapActiveGift();
    // Copies the data as soon as the reward appears, while its icon is still to land. A game
    // killed at that moment would leave just this on the disk.
    game.WaitUntil([&] { return game.IsShown("PopupReward"); });
    QTemporaryDir atTake;
    game.CopyDataTo(atTake.path());
    // The icon lands, and the popup closes.
    game.Wait(4);
    QTemporaryDir afterFlight;
    game.CopyDataTo(afterFlight.path());

    // Each copy serves as the data of a new start. The game is stopped before its folders are
    // swapped. Energy and slots are checked together, so a gift paid without its day marked, or
    // the reverse, would fail.
    for (const QTemporaryDir* killed : {&atTake, &afterFlight}) {
        game.Stop();
        game.Options.Folders = AppFolders::Standard(killed->path());
        game.Start();
        EXPECT_EQ(UserStorage::Instance().Energy(), energy + 1) << killed->path().toStdString();
        game.Tap("BtnDailyOffer");
        EXPECT_EQ(Gifts(), "CLLL") << "the day's gift is taken";
    }
}

TEST_F(DailyOfferTest, WhileTheAdIsAwaitedThePopupStaysAndAsksOnce)
{
    ads.HasFill = false;
    // Days 0 and 1 remain once the gift of type 9 is dropped. As that was the last day, its loss
    // leaves no gap in the cycle.
    StartWithFakes(
        {{"_daily_offer_config", "[{day:1, count:7, type:1}, {day:2, count:1, type:9}, {day:0, count:2, type:2}]"}});
    game.Tap("BtnDailyOffer");
    EXPECT_EQ(Gifts(), "AL") << "a gift that cannot be paid is not offered";

    // Neither the second tap nor the back key may disturb the wait: one load is counted and the
    // popup stays.
    TapActiveGift();
    TapActiveGift();
    game.PressBack();
    EXPECT_TRUE(game.IsShown("PopupDailyOffer"));
    EXPECT_EQ(ads.Loads, 1);

    game.Wait(11);
    EXPECT_EQ(KeysAndCoins(), std::pair(5, 50));
}

TEST_F(DailyOfferTest, GiftsAreFoundByTheirDayAndACycleWithAGapIsRefused)
{
    game.Options.Settings.Development = true;
    const LogWatch log;
    // Day 1 is listed first, yet the slots show 2 and then 7. The types are given as names here,
    // in mixed case, instead of numbers.
    StartWithFakes({{"_daily_offer_config", "[{day:1, count:7, type:'coins'}, {day:0, count:2, type:'Key'}]"}});
    game.Tap("BtnDailyOffer");
    EXPECT_EQ(Counts(), QStringList({"2", "7"}));
    game.PressBack();

    // Two gifts must cover days 0 and 1. The first cycle skips day 1, the second has day 0 twice
    // and so lacks day 1 as well, and the third is cut off before its closing bracket.
    const std::pair<const char*, const char*> refused[] = {
        {"[{day:0, count:2, type:2}, {day:2, count:7, type:1}]",
         "Error: the daily offer's cycle has no gift for day 1"},
        {"[{day:0, count:2, type:2}, {day:0, count:7, type:1}]",
         "Error: the daily offer's cycle has no gift for day 1"},
        {"[{day:0, count:2, type:2}", "Error: [json.exception.parse_error"},
    };
    for (const auto& [cycle, error] : refused) {
        sdk.RemoteValues["_daily_offer_config"] = cycle;
        game.Restart();
        game.Tap("BtnDailyOffer");
        // A refused cycle is replaced as a whole by the same four gifts, with no part of it kept.
        EXPECT_EQ(Counts(), QStringList({"3", "10", "5", "25"})) << cycle;
        EXPECT_TRUE(log.Contains(error)) << cycle;
        game.PressBack();
    }
}

TEST_F(DailyOfferTest, AClaimPaysTheGiftThatItsSlotShowed)
{
    // The fetch stays unanswered until EndFetch, so the popup opens on the cycle that the game has
    // without it.
    sdk.IsFetchSilent = true;
    StartWithFakes({});
    game.Wait(6);
    const std::pair<int, int> untouched = KeysAndCoins();
    game.Tap("BtnDailyOffer");
    EXPECT_EQ(Counts().front(), "1");

    // The remote values arrive late, with another cycle.
    sdk.RemoteValues["_daily_offer_config"] = "[{day:0, count:4, type:2}]";
    sdk.EndFetch();
    TapActiveGift();
    game.Wait(9);
    // 15 + 1: the gift shown when the popup opened is paid, not the 4 of the cycle that came in
    // while it was open.
    EXPECT_EQ(UserStorage::Instance().Energy(), 16);
    EXPECT_EQ(KeysAndCoins(), untouched);
}

TEST_F(DailyOfferTest, OpensUnaskedOnceADayFromTheSecondSessionOn)
{
    game.ShowsDailyOffer = true;
    StartWithFakes({{"_daily_offer_config", "broken"}});
    // Three sessions on one day: the first is too early, the second opens the popup, and the third
    // finds it already shown. The unreadable remote cycle does not prevent the opening.
    for (const bool opens : {false, true, false}) {
        game.Wait(1.5);
        EXPECT_EQ(Gifts(), opens ? "ALLL" : "") << AppSettings::SessionId();
        game.Restart();
    }

    sdk.RemoteValues["_enable_ads"] = "false";
    // On a new day the popup would be due again, so its absence comes from the switched-off ads.
    game.Clock.AdvanceDays(1);
    game.Restart();
    game.Wait(1.5);
    EXPECT_FALSE(game.IsShown("BtnDailyOffer"));
    EXPECT_FALSE(game.IsShown("PopupDailyOffer"));
}
