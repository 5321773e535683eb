/*
 * Checks which events AnalyticsManager sends to the fake SDK and with which parameters. SetUp
 * binds the fake and starts the services but lets no frame pass, so events are dropped until a
 * test has called Game.Step. The tests then read the recorded event names, or the last event's
 * parameters as text.
 */
#include "services/analytics/AnalyticsManager.h"

#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "framework/settings/AppSettings.h"
#include "services/ServicesRoom.h"

using testing::ElementsAre;

namespace {

class AnalyticsManagerTest : public ServicesRoom
{
protected:
    void SetUp() override
    {
        UseFakeSdk();
        StartServices();
    }

    /// The last event's parameters, as in `count=3 name="text"`.
    QString LastParameters() const
    {
        // Needs at least one recorded event. QDebug quotes strings and leaves numbers bare, so the
        // text also shows the kind of value that was sent.
        QStringList parameters;
        for (const auto& [name, value] : Sdk.Events.back().Parameters)
            parameters += name + '=' + std::visit([](const auto& each) { return QDebug::toString(each); }, value);
        return parameters.join(' ');
    }

    void StayAway(double seconds)
    {
        Game.Pause();
        Game.Clock.Advance(seconds);
        Game.Resume();
    }

    static AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }
};

} // namespace

TEST_F(AnalyticsManagerTest, DropsEventsUntilTheSdkIsReady)
{
    Analytics().StartRules();
    Game.Step(2);
    Analytics().ShowPopup(UiElementType::PopupShop);

    EXPECT_THAT(Sdk.EventNames(), ElementsAre("open_popupPopupShop"));
    EXPECT_EQ(LastParameters(), "session_number=1");
}

TEST_F(AnalyticsManagerTest, ConvertsParametersAndAddsTheCommonOnesOnceTheirStoresHaveLoaded)
{
    Game.Step(2);
    Analytics().StartGame(LevelTargetEnum::OtherHard, 7, 2, true, QString());
    // true is sent as 1. The energy, key and level counts are missing because their stores have
    // not loaded yet.
    EXPECT_EQ(LastParameters(), R"(type="OtherHard" level_num=2 level_id=7 is_custom=1 session=1 session_number=1)");

    UserStorage::Instance().Init();
    LevelManager::Instance().Initialized();
    LevelsStorage::Instance().Initialize();
    Analytics().SendEvent("own", {{"coins_count", 0.5f}, {"point", QPoint()}, {"empty", ""}});
    // The point has no matching parameter type and is dropped, while an empty string is kept.
    EXPECT_EQ(LastParameters(),
              R"(coins_count=0.5 empty="" session_number=1 energy_count=15 keys_count=3 level_complete=0)");
}

TEST_F(AnalyticsManagerTest, FollowsOnlySomeSolvedCountsWithAMilestone)
{
    Game.Step(2);
    for (const int solved : {5, 6}) {
        LevelsStorage::Instance().MaxOpenLevelOtherLight = solved;
        Analytics().LevelComplete(LevelTargetEnum::OtherLight, 1, 1, true, "00:10", 0, false);
    }
    // The unknown type throws and sends no event, so the list below holds nothing for it.
    EXPECT_THROW(Analytics().ShopButtonGameScene(UserStorage::UserBoostType{3}), std::out_of_range);

    EXPECT_THAT(Sdk.EventNames(), ElementsAre("finish_game", "level_complete_5th", "finish_game"));
}

TEST_F(AnalyticsManagerTest, ReportsEachPassedSessionMilestoneOnce)
{
    Game.Step(2);
    Analytics().SessionCountEvent(30);
    // A milestone counts once the number is above it: 30 reports 10 and 20, and 35 adds 30.
    EXPECT_THAT(Sdk.EventNames(), ElementsAre("session_count_10", "session_count_20"));

    Analytics().SessionCountEvent(35);
    Analytics().SessionCountEvent(35);
    EXPECT_THAT(Sdk.EventNames(), ElementsAre("session_count_10", "session_count_20", "session_count_30"));
}

TEST_F(AnalyticsManagerTest, ABreakOfMoreThanAMinuteBeginsASession)
{
    EXPECT_EQ(AppSettings::SessionId(), 1);
    StayAway(59);
    EXPECT_EQ(AppSettings::SessionId(), 1);
    StayAway(61);
    EXPECT_EQ(AppSettings::SessionId(), 2);
}
