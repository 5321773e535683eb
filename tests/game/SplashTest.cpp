/*
 * Runs the start-up from the splash scene to the menu scene, Riddles, under different consent
 * answers and failing services. The fixture launches the game with the desktop's consent service
 * and stops at its form; a test answers, restarts or reopens it and then reads the analytics file,
 * the settings and the scene. The free-standing tests bind a fake SDK instead, break or silence a
 * service before the start, and check that the menu opens in time or stays undisturbed.
 */
#include "framework/settings/AppSettings.h"
#include "platform/desktop/LocalConsentService.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Stage.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "services/ads/AdsManager.h"
#include "services/consent/PlatformConsent.h"
#include "support/GameHarness.h"
#include "support/fakes/FakeServiceSdk.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A new installation with the desktop's own consent form and analytics file.
class FirstStart : public testing::Test
{
protected:
    void SetUp() override
    {
        Game.BindPorts = [this](Container& container) {
            container.Bind<LocalConsentService, IConsentService>(Game.Options.Folders.Data);
        };
        // Launch is used here and the form waited for, because the menu comes after the answer.
        Game.Launch();
        Game.WaitUntil([this] { return Game.IsShown("ConsentForm"); });
    }

    void Answer(const QString& button)
    {
        Game.Tap("ConsentForm/" + button);
        Game.WaitForScene("Riddles");
    }

    std::vector<Json::Value> EventsBeginningWith(const std::string& prefix) const
    {
        std::vector<Json::Value> events;
        // A missing file reads as empty text. Its one empty line, like the one after a last line
        // break, does not parse and is passed over. An empty prefix lets through all lines that
        // parse, so an empty result then means that nothing was reported.
        for (const QByteArray& line : Files::Read(Game.DataPath("analytics.jsonl")).value_or("").split('\n')) {
            if (const auto event = Json::Parse(line); event && event->value("event", "").starts_with(prefix))
                events.push_back(*event);
        }
        return events;
    }

    std::vector<std::string> NamesBeginningWith(const std::string& prefix) const
    {
        std::vector<std::string> names;
        for (const Json::Value& event : EventsBeginningWith(prefix))
            names.push_back(event["event"]);
        return names;
    }

    GameHarness Game;
};

TEST_F(FirstStart, TheFormWaitsForAnAnswerAndTheStepsAreReportedInOrder)
{
    Game.PressBack();
    Game.Wait(11);
    Game.Clock.Advance(60);
    EXPECT_EQ(Stage::Instance().ActiveSceneName(), "Splash");
    EXPECT_FALSE(Game.IsShown("GDPRWindow"));
    EXPECT_THAT(NamesBeginningWith(""), IsEmpty());

    Answer("BtnAccept");
    EXPECT_TRUE(AdsManager::IsInited());
    EXPECT_THAT(NamesBeginningWith("init_"),
                ElementsAre("init_app_start", "init_firebase_config", "init_remote_config", "init_app_settings",
                            "init_app_user", "init_app_level_manager", "init_app_level_storage", "init_bootstraper",
                            "init_app_finish"));
    // The 11 seconds waited and the 60 put on the clock make 71, reported as 01:11 and two
    // decimals; the time spent at the form is counted.
    EXPECT_THAT(EventsBeginningWith("init_bootstraper").at(0)["parameters"].value("time", ""),
                testing::MatchesRegex(R"(01:11\.[0-9][0-9])"));
}

TEST_F(FirstStart, ALaterStartGoesStraightOnAndReportsTheSignInAndEachMilestoneOnce)
{
    Answer("BtnAccept");
    AppSettings::SetIsGameServiceAuth(true);
    // 34 lies past 10, 20 and 30 but short of 40. Over two restarts each of the three is reported
    // once, while the sign-in is reported twice.
    AppSettings::SetSessionId(34);

    Game.Restart();
    Game.Restart();

    EXPECT_EQ(NamesBeginningWith("init_gsm").size(), 2);
    EXPECT_THAT(NamesBeginningWith("session_count_"),
                ElementsAre("session_count_10", "session_count_20", "session_count_30"));
}

TEST_F(FirstStart, ARefusalIsRememberedAndHoldsNothingUp)
{
    Answer("BtnDecline");
    Game.Restart();

    // Less than a second of frame time has passed, so the stored refusal let the start go on
    // without a form.
    EXPECT_LT(FrameLoop::Instance().Time(), 1);
    EXPECT_FALSE(AdsManager::IsConceptAccept());
    EXPECT_THAT(NamesBeginningWith(""), IsEmpty());
}

TEST_F(FirstStart, ThePrivacyOptionsChangeTheAnswerAndTheBackKeyLeavesIt)
{
    Answer("BtnAccept");

    PlatformConsent::Instance().ShowPrivacyOptionsForm();
    Game.PressBack();
    EXPECT_FALSE(Game.IsShown("ConsentForm"));
    EXPECT_TRUE(AdsManager::IsConceptAccept());

    PlatformConsent::Instance().ShowPrivacyOptionsForm();
    Answer("BtnDecline");
    EXPECT_FALSE(AdsManager::IsConceptAccept());
    // Accepting had already written events, as the test of the steps shows, so the refusal must
    // also empty what was recorded.
    EXPECT_THAT(NamesBeginningWith(""), IsEmpty());
}

TEST_F(FirstStart, TheGamesOwnWindowStoresItsAcceptanceAndHides)
{
    // SetUp started with the desktop's service. The game is started again without that binding, so
    // the harness's own Consent answers, and the window is then shown by hand.
    Game.Stop();
    Game.BindPorts = {};
    Game.Consent.Reset();
    Game.Launch();
    Game.Step(3);

    Stage::Instance().UiRoot()->findChild<QQuickItem*>("GDPRWindow")->setVisible(true);
    Game.Tap("BtnGdprAccept");

    EXPECT_FALSE(Game.IsShown("GDPRWindow"));
    EXPECT_TRUE(AppSettings::IsGDPRAccepted());
    EXPECT_EQ(PreferencesWrapper::GetInt("gdpr_accepted"), 1);
}

TEST(Splash, TheMenuOpensWithinTenSecondsWhicheverServiceFails)
{
    using Fault = void (*)(GameHarness&, FakeServiceSdk&);
    const std::pair<const char*, Fault> faults[] = {
        {"no network", [](auto& game, auto&) { game.Network.IsOnline = false; }},
        {"SDK unavailable", [](auto&, auto& sdk) { sdk.IsAvailable = false; }},
        {"SDK silent", [](auto&, auto& sdk) { sdk.IsCheckSilent = true; }},
        {"remote values silent", [](auto&, auto& sdk) { sdk.IsFetchSilent = true; }},
        {"consent error", [](auto& game, auto&) { game.Consent.InfoError = "no"; }},
        {"everything silent",
         [](auto& game, auto& sdk) {
             game.Consent.IsInfoSilent = sdk.IsCheckSilent = true;
             game.Consent.AreAdsReady = false;
         }},
    };

    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        // The SDK is declared first and so destroyed last, because the binding keeps a reference
        // to it.
        FakeServiceSdk sdk;
        GameHarness game;
        game.BindPorts = [&sdk](Container& container) { sdk.ProvideIn(container); };
        fault(game, sdk);

        game.Start();
        EXPECT_LT(FrameLoop::Instance().Time(), 10);
    }
}

TEST(Splash, ServicesThatAnswerAfterTheMenuHasOpenedDisturbNothing)
{
    FakeServiceSdk sdk;
    sdk.IsCheckSilent = true;
    GameHarness game;
    game.BindPorts = [&sdk](Container& container) { sdk.ProvideIn(container); };
    game.Start();

    sdk.AnswerCheck({true});
    game.Wait(6);

    EXPECT_EQ(Stage::Instance().ActiveSceneName(), "Riddles");
    EXPECT_EQ(game.Notifications.Scheduled.size(), 3);
}

} // namespace
