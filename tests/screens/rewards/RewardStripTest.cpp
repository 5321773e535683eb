/*
 * Builds reward strips from small QML templates over the menu and checks them apart from any
 * match. Show() makes the template and hands back the first component of the wanted type, which
 * the test then starts with Init(). The strips only display: the wallet must stay unchanged even
 * when an icon lands, because the win itself pays.
 */
#include "platform/engine/SceneObject.h"
#include "screens/rewards/UIDailyProgress.h"
#include "screens/rewards/UIRewardProgress.h"
#include "support/LogWatch.h"
#include "support/Wallet.h"
#include "support/WidgetTest.h"

#include <gtest/gtest.h>

namespace {

/// Strips of other templates than the game's, over the menu.
class RewardStrip : public testing::Test
{
protected:
    RewardStrip() { Game.Start(); }

    template <class T>
    T& Show(const QByteArray& qml)
    {
        QQuickItem* root = WidgetTest::Make("import Tavrin.Screens\n" + qml, Stage::Instance().UiRoot());
        Game.Step();
        // at(0) relies on the template holding a component of type T.
        return *ComponentsUnder<T>(root).at(0);
    }

    /// The built-in calendar pays 10 coins on the 12th of May.
    const QDate CoinDay{2024, 5, 12};

    GameHarness Game;
};

TEST_F(RewardStrip, OneWithoutTheSlotOfTheDaysRewardShowsTheRestAndPaysNothing)
{
    auto& strip = Show<UIDailyProgress>(R"(Row {
        id: strip
        UIDailyProgress { progressPanel: strip; isNeedFlyAnimation: true }
        RewardSlot { objectName: "SlotScore"; picture: "score" }
    })");
    const Wallet before = Wallet::Now();
    // The day pays coins but the template has no slot for them, and Init() still reports success.
    EXPECT_TRUE(strip.Init(CoinDay, 50, false));
    Game.Wait(3);
    EXPECT_EQ(before.Gained(), Wallet{}) << "the win pays, and the strip shows it";
    EXPECT_EQ(Game.TextOf("SlotScore/Amount"), "+50");
}

TEST_F(RewardStrip, FliesCopiesOfTheScenesTemplateWhichStaysItsOwnAndLetsTheCounterPulseWhereItLands)
{
    // The scene's own flying reward serves as a template and stays hidden. Flights use copies, and
    // a copy must not take its place as the instance, which is checked during the flight and after
    // it.
    UIFlyReward* const original = UIFlyReward::Instance();
    ASSERT_TRUE(original);
    EXPECT_FALSE(original->Item()->isVisible());

    auto& strip = Show<UIDailyProgress>(R"(Row {
        id: strip
        UIDailyProgress { progressPanel: strip; isNeedFlyAnimation: true }
        RewardSlot { objectName: "SlotCoins"; picture: "coin" }
        RewardSlot { objectName: "SlotScore"; picture: "score" }
    })");
    const Wallet before = Wallet::Now();
    strip.Init(CoinDay, 50, false);
    Game.WaitUntil([&] { return Game.IsShown("FlyingReward"); }, 2);
    EXPECT_EQ(UIFlyReward::Instance(), original);
    const QQuickItem& counter = Game.Get("WalletCoins");
    double largest = counter.scale();
    Game.WaitUntil(
        [&] {
            // The pulse is brief, so the scale is sampled at each poll and the largest value kept;
            // a single look could miss the peak.
            largest = std::max(largest, counter.scale());
            return !Game.IsShown("FlyingReward");
        },
        3);
    // The pulse may come just after the copy has gone.
    for (int frame = 0; frame < 30; ++frame) {
        // Thirty more frames, sampled in the same way.
        Game.Step();
        largest = std::max(largest, counter.scale());
    }
    EXPECT_EQ(before.Gained(), Wallet{}) << "nothing is paid where it lands";
    EXPECT_GT(largest, 1.1) << "the coins' counter takes the icon in";
    EXPECT_EQ(UIFlyReward::Instance(), original);
}

TEST_F(RewardStrip, ABarForALevelOfAnUnknownTypeStaysEmptyAndSaysWhy)
{
    Game.Stop();
    // Options are read at the start, hence the stop before and the start after.
    Game.Options.Settings.Development = true;
    Game.Start();
    const LogWatch log;
    auto& bar = Show<UIRewardProgress>(R"(Row {
        id: bar
        UIRewardProgress { progressPanel: bar; progress: fill; noRewardTxt: none; rewardTitle: none; isNeedFlyAnimation: true }
        ProgressBar { id: fill; objectName: "Fill" }
        TextLabel { id: none }
        RewardSlot { objectName: "SlotEnergy"; picture: "energy" }
    })");
    const Wallet before = Wallet::Now();
    // 7 stands for a type the bar does not know. Init() must answer false, leave the fill at 0 and
    // put the number in the log.
    EXPECT_FALSE(bar.Init(static_cast<LevelTargetEnum>(7), RewardType::New));
    Game.Wait(3);
    EXPECT_EQ(before.Gained(), Wallet{});
    EXPECT_EQ(Game.Get("Fill").property("value").toDouble(), 0);
    EXPECT_TRUE(log.Contains("type = 7"));
}

} // namespace
