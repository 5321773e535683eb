/*
 * Checks AdsManager by the order in which a rewarded request calls back: show, reward, close.
 * Request gathers these calls into one string, and the tests move the game's clock to reach the
 * end of an ad or a time limit. With UseFakeAds the ads come from a scripted SDK; without it the
 * manager shows a tip card. The ports must be bound before StartServices or StartWithConsent.
 */
#include "services/ads/AdsManager.h"

#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "services/ServicesRoom.h"
#include "support/fakes/FakeAdsSdk.h"

namespace {

class AdsManagerTest : public ServicesRoom
{
protected:
    // Ads and Calls are destroyed before Game, which belongs to the base class, so the game has to
    // stop here while the fake it is bound to still exists.
    ~AdsManagerTest() override { Game.Stop(); }

    void UseFakeAds()
    {
        Game.BindPorts = [this](Container& container) {
            Sdk.ProvideIn(container);
            container.Provide<FakeAdsSdk, IAdsSdk>(Ads);
        };
    }

    void StartWithConsent()
    {
        Game.Start();
        AdsManager::SetConsentState(true);
        Game.WaitUntil(AdsManager::IsInited);
    }

    void Request(const std::function<void()>& onShow = [] {})
    {
        Calls.clear();
        const auto show = [this, onShow] {
            Calls += "show ";
            onShow();
        };
        AdsManager::Instance().ShowRewardedIfExistsOrWaitIt(RewardedPlacement::Open_level, {&Owner, show},
                                                            {&Owner, [this] { Calls += "reward "; }},
                                                            {&Owner, [this] { Calls += "close"; }});
    }

    static bool IsDialogOpen() { return UIManager::Instance().GetUiElement<PopupDialog>() != nullptr; }

    FakeAdsSdk Ads;
    QString Calls;
};

} // namespace

TEST_F(AdsManagerTest, StartsOnlyWithConsent)
{
    UseFakeAds();
    StartServices();
    AdsManager::SetConsentState(false);
    Game.Wait(1);
    EXPECT_FALSE(Ads.IsStarted);
    EXPECT_THAT(Sdk.Consents, testing::AllOf(testing::SizeIs(4), testing::Each(testing::Pair(testing::_, false))));

    AdsManager::SetConsentState(true);
    Game.Step();
    EXPECT_TRUE(AdsManager::IsInited());
    EXPECT_EQ(Ads.Loads, 0);
}

TEST_F(AdsManagerTest, NoAdIsLoadedOrShownOnceConsentIsWithdrawn)
{
    UseFakeAds();
    StartWithConsent();
    Request();
    Game.Wait(20);
    const int loads = Ads.Loads;

    AdsManager::SetConsentState(false);
    Request();
    Game.Wait(8);
    EXPECT_EQ(Calls, "reward close");
    EXPECT_EQ(Ads.Loads, loads);
}

TEST_F(AdsManagerTest, EveryEndingOfAnAdClosesTheRequestAndLoadsTheNext)
{
    using enum FakeAdsSdk::Ending;
    UseFakeAds();
    StartServices();

    for (const auto& [ending, calls] :
         {std::pair{Watched, "show reward close"}, {Skipped, "show close"}, {FailsToOpen, "show close"}}) {
        Ads.NextEnding = ending;
        Request();
        // The ad opens within the request itself, while its ending arrives later. An ad that fails
        // to open still reports show and close, without a reward.
        EXPECT_EQ(Calls, "show ");
        Game.Wait(20);
        EXPECT_EQ(Calls, calls);
        EXPECT_TRUE(Ads.IsLoaded);
    }

    Game.Pause();
    Game.Clock.Advance(600);
    Game.Resume();
    EXPECT_EQ(AppSettings::SessionId(), 1) << "no break counts once an ad has been shown";
}

TEST_F(AdsManagerTest, GivesTheRewardWhenNoAdComesAndThenWaitsLonger)
{
    UseFakeAds();
    Ads.HasFill = false;
    StartServices();

    for (const double seconds : {7, 15}) {
        Request();
        // The first wait for an ad lasts 7 seconds and the next 15. The checks at 6.9 and 7.2
        // seconds enclose the limit, and the reward comes without a show.
        Game.Wait(seconds - 0.1);
        EXPECT_EQ(Calls, "");
        Game.Wait(0.3);
        EXPECT_EQ(Calls, "reward close");
    }
}

TEST_F(AdsManagerTest, ClosesWithAMessageWhenTheNetworkIsOrGoesDown)
{
    UseFakeAds();
    StartWithConsent();

    // The first request loses the network while its ad opens; the second finds it already down and
    // closes without a show or a wait.
    Request([this] { Game.Network.IsOnline = false; });
    Game.Wait(1);
    EXPECT_EQ(Calls, "show close");
    EXPECT_TRUE(IsDialogOpen());
    Game.Tap("BtnOk");
    Game.Wait(1);
    EXPECT_FALSE(IsDialogOpen());

    Request();
    EXPECT_EQ(Calls, "close");
    EXPECT_TRUE(IsDialogOpen());
}

TEST_F(AdsManagerTest, TheTipCardPaysOnlyAfterFiveSeconds)
{
    StartWithConsent();

    Request();
    Game.Wait(4.5);
    const QString firstTip = Game.TextOf("AdCard/Tip");
    // Half a second is left and is rounded up to 1.
    EXPECT_EQ(Game.TextOf("AdCard/Countdown"), "Reward in 1 s");
    Game.Wait(0.6);
    EXPECT_EQ(Calls, "show reward close");
    EXPECT_FALSE(Game.IsShown("AdCard"));

    Request();
    Game.Wait(4);
    EXPECT_NE(Game.TextOf("AdCard/Tip"), firstTip);
    Game.Tap("AdCard/BtnClose");
    // 4 + 6 = 10 seconds is well past the paying time, so a closed card must not pay later.
    Game.Wait(6);
    EXPECT_EQ(Calls, "show close");

    Request();
    Game.PressBack();
    Game.Wait(6);
    EXPECT_EQ(Calls, "show close");
}
