/*
 * Checks where RemoteConfig takes its values from, when it counts as complete and how often it
 * announces new values. UseFakeSdk puts the fake SDK behind it and has to come before Start;
 * without it the shipped values answer, with those of a server laid over them if an address is
 * set. Start counts the announcements in Signals. StartAndFetch restarts the services and waits
 * for completion, so calling it again shows what outlasts a restart.
 */
#include "services/config/RemoteConfig.h"

#include "framework/base/Signals.h"
#include "services/ServicesRoom.h"
#include "services/config/ServicesInit.h"
#include "support/LoopbackServer.h"

namespace {

class RemoteConfigTest : public ServicesRoom
{
protected:
    void Start()
    {
        StartServices();
        // No frame has passed since the services started, so the first announcement is not missed.
        SignalBus::Instance().Subscribe<RemoteConfigInitializeSignal>(&Owner, [this] { ++Signals; });
    }

    void StartAndFetch()
    {
        Game.Stop();
        Start();
        // A reply over the network does not follow the game's clock, so this waits in real time.
        Game.WaitInRealTime(RemoteConfig::IsComplete);
    }

    static const RemoteConfig& Config() { return RemoteConfig::Instance(); }

    int Signals = 0;
};

} // namespace

TEST_F(RemoteConfigTest, APromptFetchIsAnnouncedOnce)
{
    UseFakeSdk();
    Sdk.AdvertisingId = "id";
    Start();
    Game.Wait(10);

    EXPECT_TRUE(RemoteConfig::IsComplete());
    EXPECT_EQ(Signals, 1);
    EXPECT_EQ(Sdk.UserId, "") << "tracking was not allowed";
}

TEST_F(RemoteConfigTest, ASlowFetchIsNotWaitedForAndStillCounts)
{
    UseFakeSdk();
    Sdk.IsFetchSilent = true;
    Start();
    // The wait for a fetch is cut off at 5 seconds: not complete after 4.9, complete and announced
    // after 5.2.
    Game.Wait(4.9);
    EXPECT_FALSE(RemoteConfig::IsComplete());
    Game.Wait(0.3);
    EXPECT_TRUE(RemoteConfig::IsComplete());
    EXPECT_EQ(Signals, 1);

    // A new value at the SDK changes nothing until the late fetch ends, which then makes a second
    // announcement.
    Sdk.RemoteValues["start_coin_count"] = "7";
    EXPECT_EQ(Config().GetValueInt("start_coin_count"), 50);
    Sdk.EndFetch();
    EXPECT_EQ(Config().GetValueInt("start_coin_count"), 7);
    EXPECT_EQ(Signals, 2);
}

TEST_F(RemoteConfigTest, HandsItsDefaultsToTheSdkInTheirOrderAndOfTheirKinds)
{
    UseFakeSdk();
    Start();
    Game.Wait(1);

    using Default = std::pair<QString, QVariant>;
    const IConfigSource::Defaults& handed = Sdk.HandedDefaults;
    // Has to end the test on failure, since the lines below index into the list.
    ASSERT_EQ(handed.size(), 33);
    EXPECT_EQ(handed[0], (Default{"_enable_ads", true}));
    // QVariant can compare a bool equal to a number, so the kind is checked by itself.
    EXPECT_EQ(handed[0].second.typeId(), QMetaType::Bool);
    EXPECT_EQ(handed[5], (Default{"_delay_show_inter", 180}));
    EXPECT_EQ(handed[5].second.typeId(), QMetaType::Int);
    EXPECT_EQ(handed[7], (Default{"_delay_show_rateus", "{level:[5, 15 ,25]}"}));
    EXPECT_EQ(handed.back().first, "calendar_config_1");
    EXPECT_EQ(Config().GetValueStr("_enable_cloud"), "true") << "the SDK's value";
    EXPECT_EQ(Config().GetValueStr("_enable_ads"), "True") << "a bool default as it reads";
}

TEST_F(RemoteConfigTest, TheBuiltInValuesAnswerWithoutTheSdk)
{
    UseFakeSdk();
    Sdk.IsAvailable = false;
    Start();
    EXPECT_EQ(ServicesInit::GetDependencyStatus().Name, "UnavailableOther") << "before the check has answered";
    EXPECT_EQ(Config().GetValueInt("_delay_show_inter"), 180);
    Game.Wait(5);

    EXPECT_FALSE(ServicesInit::IsComplete());
    EXPECT_EQ(ServicesInit::GetDependencyStatus().Name, "UnavailableMissing");
    EXPECT_TRUE(RemoteConfig::IsComplete());
    EXPECT_TRUE(Config().GetValueBool("_enable_ads"));
    EXPECT_EQ(Config().GetValueInt("start_hint_count"), 0);
    EXPECT_TRUE(Config().GetValueStr("unknown").isNull());
    EXPECT_EQ(Config().GetValueJson("_daily_offer_config").size(), 4u);
    EXPECT_EQ(Config().GetValueJson("_shop_other_config")[1]["bestOffer"], 1);
    EXPECT_EQ(Config().GetCalendar(3).at(30), (CalendarConfig{31, CalendarConfig::EnergyReward, 2}));
    EXPECT_EQ(Config().GetCalendar(4).at(30), (CalendarConfig{31, CalendarConfig::ScoreReward, 180}));
}

TEST_F(RemoteConfigTest, AValueOfTheWrongKindDoesNotFallBackToTheDefault)
{
    UseFakeSdk();
    Sdk.RemoteValues = {{"_enable_ads", "1"},
                        {"_enable_cloud", " TRUE "},
                        {"start_coin_count", "12.5"},
                        {"start_key_count", " +4 "},
                        {"calendar_config_0", "{day:1}"},
                        {"calendar_config_1", "[7, {day:2, rewardType:1, rewardCount:'many'}]"}};
    StartAndFetch();

    EXPECT_FALSE(Config().GetValueBool("_enable_ads"));
    EXPECT_TRUE(Config().GetValueBool("_enable_cloud"));
    // 12.5 is no whole number and gives 0, not the default of 50.
    EXPECT_EQ(Config().GetValueInt("start_coin_count"), 0);
    EXPECT_EQ(Config().GetValueDouble("start_coin_count"), 12.5);
    EXPECT_EQ(Config().GetValueInt("start_key_count"), 4);
    EXPECT_TRUE(Config().GetCalendar(2).empty());
    // A list entry that is no object becomes a default CalendarConfig and keeps its place, and a
    // count that is no number becomes 0.
    EXPECT_THAT(Config().GetCalendar(1), testing::ElementsAre(CalendarConfig{}, CalendarConfig{2, 1, 0}));
}

TEST_F(RemoteConfigTest, ServedValuesLieOverTheShippedOnesAndOutlastTheServer)
{
    StartAndFetch();
    EXPECT_EQ(Config().GetValueInt("start_hint_count"), 15);
    EXPECT_TRUE(Config().GetValueBool("_enable_cloud"));

    LoopbackServer server;
    Game.Options.Settings.RemoteConfigAddress = server.Address() + "values";
    // The second reply cannot be read, so in that round the checks rest on the values kept from
    // the first. start_hint_count is not served and keeps its shipped value.
    for (const char* served : {R"({"_enable_cloud": false, "start_coin_count": "9", "table": [{"a": 1}]})", "<html>"}) {
        server.Files["/values"] = {served};
        StartAndFetch();

        EXPECT_FALSE(Config().GetValueBool("_enable_cloud"));
        EXPECT_EQ(Config().GetValueInt("start_coin_count"), 9);
        EXPECT_EQ(Config().GetValueInt("start_hint_count"), 15);
        EXPECT_EQ(Config().GetValueStr("table"), R"([{"a":1}])");
    }
}
