/*
 * Works the settings popup through its buttons and checks the effect on preferences, language,
 * sign-in, support mail and consent. Open() restarts the game before it shows the popup, so
 * options and remote values set beforehand take effect and earlier choices must come back from
 * storage. The fakes live in the fixture and keep their state over these restarts, which lets a
 * test compare several runs.
 */
#include "framework/settings/AppSettings.h"
#include "framework/widgets/UISwitcher.h"
#include "services/localization/LocalizationManager.h"
#include "support/GameHarness.h"
#include "support/fakes/FakeGamesService.h"
#include "support/fakes/FakeServiceSdk.h"

#include <QUrlQuery>

#include <gmock/gmock.h>

namespace {

class SettingsPopup : public testing::Test
{
protected:
    SettingsPopup()
    {
        Game.Options.Settings.SupportMail = "help@example.org";
        Game.BindPorts = [this](Container& container) {
            Sdk.ProvideIn(container);
            container.Provide<FakeGamesService, IGamesService>(Service);
        };
    }

    /// Starts the game afresh and opens the settings.
    void Open()
    {
        Game.Restart();
        Game.Tap("BtnSettings");
        Game.Wait(0.3);
    }

    // Expects a switch beneath the named row, since at(0) takes the first one found.
    bool IsOn(const QString& row) const { return ComponentsUnder<UISwitcher>(&Game.Get(row)).at(0)->Value; }
    bool Spins(const QString& row) const { return Game.Get(row + "/Waiter").property("running").toBool(); }

    FakeServiceSdk Sdk;
    FakeGamesService Service;
    GameHarness Game;
};

TEST_F(SettingsPopup, EachSwitchFlipsItsOwnSettingForGood)
{
    const std::pair<const char*, const char*> switches[] = {
        {"SwitchMusic", "MusicStatusKey"},        {"SwitchVibro", "SoundStatusKey"},
        {"SwitchShowMove", "ShowMoveKey"},        {"SwitchShowHint", "ShowHintKey"},
        {"SwitchCaptured", "CapturedChessKey"},   {"Switch3D", "Is2D"},
        {"SwitchHideComplete", "IsHideComplete"}, {"SwitchCloud", "GoogleServiceAuth"},
    };
    std::map<QString, bool> chosen;
    Open();
    for (const auto& [row, key] : switches) {
        // The expected value is the opposite of what is stored, so the test does not depend on the
        // defaults.
        chosen[row] = !PreferencesWrapper::GetBool(key);
        Game.Tap(row);
        EXPECT_EQ(PreferencesWrapper::GetBool(key), chosen[row]) << row;
        EXPECT_EQ(IsOn(row), chosen[row]) << row;
    }
    EXPECT_TRUE(Service.SignedIn);

    // The restart makes the switches show what was stored and not what the popup still remembered.
    Open();
    for (const auto& [row, isOn] : chosen)
        EXPECT_EQ(IsOn(row), isOn) << qPrintable(row);
}

TEST_F(SettingsPopup, TheVeryLocaleThatWasTappedIsUsedAndKept)
{
    Open();
    Game.Tap("BtnLanguage");
    Game.Wait(0.3);
    // Both codes have close relatives in the list, so a match by language alone would pick the
    // wrong one.
    for (const QString code : {"zh-Hant", "pt-BR"}) {
        Game.Tap("Language_" + code);
        EXPECT_EQ(LocalizationManager::CurrentLocale(), code);
    }
    EXPECT_TRUE(IsOn("Language_pt-BR"));
    for (const char* other : {"Language_pt-PT", "Language_zh-Hant", "Language_en-US"})
        EXPECT_FALSE(IsOn(other)) << other;

    Game.Restart();
    EXPECT_EQ(LocalizationManager::CurrentLocale(), "pt-BR");
}

TEST_F(SettingsPopup, ARightToLeftLanguageMirrorsTheLayoutAtOnce)
{
    Open();
    Game.Tap("BtnLanguage");
    Game.Wait(0.3);
    const auto closeIsOnTheLeft = [this] {
        // Measured in scene coordinates, since the button's own x is relative to its parent and
        // would not show the mirroring.
        const QQuickItem& close = Game.Get("PopupLockit/BtnClose");
        return close.mapToScene({}).x() < close.window()->contentItem()->width() / 2;
    };
    EXPECT_FALSE(closeIsOnTheLeft());

    Game.Tap("Language_ar");
    Game.Wait(0.3);
    EXPECT_TRUE(closeIsOnTheLeft());

    Game.Tap("Language_en-US");
    Game.Wait(0.3);
    EXPECT_FALSE(closeIsOnTheLeft());
}

TEST_F(SettingsPopup, WhatIsNotAvailableIsNotOffered)
{
    // Set before Open(), whose restart brings both changes into the game.
    Sdk.RemoteValues["_enable_cloud"] = "false";
    Game.Options.Settings.SupportMail.clear();
    Open();

    EXPECT_FALSE(Game.IsShown("SwitchCloud"));
    EXPECT_FALSE(Game.IsShown("BtnCrash"));
    EXPECT_FALSE(Game.Get("BtnSupport").isEnabled());
}

TEST_F(SettingsPopup, TheServicesScreensAskForASignInFirst)
{
    Open();
    Game.Tap("BtnAchievements");
    Game.Tap("BtnCancel");
    // Declining the question must not sign in. Accepting it signs in and goes on to the screen
    // that was asked for, without a second tap.
    EXPECT_FALSE(Service.SignedIn);

    Game.Tap("BtnAchievements");
    Game.Tap("BtnOk");
    EXPECT_EQ(Service.ScreensShown, 1);
    EXPECT_TRUE(IsOn("SwitchCloud"));
    EXPECT_FALSE(Spins("BtnAchievements"));

    // Already signed in, so the screen opens with no question.
    Game.Tap("BtnStatistic");
    EXPECT_EQ(Service.ScreensShown, 2);
    EXPECT_EQ(Sdk.EventNames().count("start_statictics"), 1);
}

TEST_F(SettingsPopup, ASilentSignInHoldsTheButtonsForTenSeconds)
{
    // Without a prepared answer the sign-in stays open.
    Service.NextSignIn.reset();
    Open();
    Game.Tap("BtnStatistic");
    Game.Tap("BtnOk");

    Game.Wait(9);
    // While the sign-in is pending these taps must do nothing: no mail opens and no second
    // question appears.
    Game.Tap("BtnSupport");
    Game.Tap("BtnAchievements");
    EXPECT_TRUE(Spins("BtnStatistic"));
    EXPECT_FALSE(Game.IsShown("BtnOk"));
    EXPECT_TRUE(Game.Device.OpenedUrls.empty());

    // Completes the ten seconds, after which the same support button works again.
    Game.Wait(1);
    EXPECT_FALSE(Spins("BtnStatistic"));
    Game.Tap("BtnSupport");
    EXPECT_EQ(Game.Device.OpenedUrls.size(), 1);
}

TEST_F(SettingsPopup, OfflineThereIsOnlyANotice)
{
    Open();
    // Goes offline only after the popup is open.
    Game.Network.IsOnline = false;
    for (const char* button : {"BtnStatistic", "SwitchCloud"}) {
        Game.Tap(button);
        // The sign-in question has a cancel button and the notice has none, which tells the two
        // apart.
        EXPECT_FALSE(Game.IsShown("BtnCancel"));
        Game.Tap("BtnOk");
    }

    EXPECT_FALSE(Service.SignedIn);
    EXPECT_TRUE(AppSettings::IsGameServiceAuth());
}

TEST_F(SettingsPopup, TheSupportMailDescribesTheInstallation)
{
    // A bare & would end the body of the link at this point, so the version shows whether the text
    // is encoded.
    Game.Device.Version = "1.2+b&c";
    for (int start = 0; start < 2; ++start) {
        Open();
        // Set after Open(), so that the restart cannot replace it before the mail is written.
        AppSettings::SetSessionId(7);
        Game.Tap("BtnSupport");
    }

    const QString id = PreferencesWrapper::GetString("installation_id");
    ASSERT_EQ(Game.Device.OpenedUrls.size(), 2);
    // The mail of the first start is compared with the id stored after the second, so the id must
    // have survived the restart.
    const QUrl link = Game.Device.OpenedUrls.front();
    EXPECT_TRUE(
        link.toEncoded().startsWith("mailto:help@example.org?subject=Tavrin&body=%0A%0A%0A%0A%0A------DO%20NOT"));
    EXPECT_THAT(QUrlQuery(link).queryItemValue("body", QUrl::FullyDecoded).toStdString(),
                testing::EndsWith("\nOS: Test system 1\nDevice Type: Handheld\nDevice Model: Test phone\nDevice ID: " +
                                  id.toStdString() +
                                  "\nApp Version: 1.2+b&c(10203)\nSession ID: 7\n-------------------------"));
}

TEST_F(SettingsPopup, ThePrivacyOptionsAreTheConsentServices)
{
    Open();
    Game.Tap("BtnAds");
    Game.Consent.Answer(false);

    // at() throws if no choice about this consent has reached the analytics, so a missing entry
    // fails as well as a granted one.
    EXPECT_FALSE(Sdk.Consents.at(IAnalytics::ConsentType::AnalyticsStorage));
}

} // namespace
