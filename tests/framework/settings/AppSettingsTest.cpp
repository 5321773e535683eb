/*
 * Checks what the settings store, what survives a restart and how stored text is read back. The
 * fixture starts the engine alone and leaves Initialize to the tests, because that call counts a
 * launch and writes defaults. Tests either go through the settings or look directly at the
 * preferences file.
 */
#include "framework/settings/AppSettings.h"

#include "framework/constants/DateTimeExtensions.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

class StoredSettings : public testing::Test
{
protected:
    void SetUp() override { Game.StartEngine(); }

    // Each call counts as one more launch, since it ends with Initialize.
    void Relaunch()
    {
        Game.Stop();
        Game.StartEngine();
        AppSettings::Instance().Initialize();
    }

    // Both results are dereferenced at once, so the file must already exist and parse.
    Json::Value OnDisk() const { return *Json::Parse(*Files::Read(Game.DataPath("preferences.json"))); }

    GameHarness Game;
};

TEST_F(StoredSettings, AFirstLaunchStoresTheDefaultsAndNothingElse)
{
    AppSettings::Instance().Initialize();
    EXPECT_TRUE(AppSettings::IsFirstLaunch());
    Game.Stop();

    // The whole file is compared as text, so a new default, another key or another encoding shows
    // up here. Switches are stored as the strings "0" and "1", and the map as JSON inside a
    // string.
    EXPECT_EQ(Json::Dump(OnDisk()).toStdString(),
              R"({"CountLaunch":1,"IsHideComplete":"0","LastDateLaunch":"15.05.2024",)"
              R"("MenuSubPage_new":"{\"0\":1,\"1\":5,\"2\":10,\"3\":0,\"4\":0}","MusicStatusKey":"1",)"
              R"("ShowHintKey":"1","ShowMoveKey":"1","SoundStatusKey":"1","version":"1.2.3"})");
}

TEST_F(StoredSettings, LaterLaunchesKeepTheChoicesAndNoticeAnUpdate)
{
    AppSettings::Instance().Initialize();
    AppSettings::SetIsMusicOn(false);

    Relaunch();
    EXPECT_FALSE(AppSettings::IsMusicOn());
    EXPECT_FALSE(AppSettings::IsFirstLaunch());
    EXPECT_FALSE(AppSettings::Instance().IsNewVertion);

    Game.Device.Version = "2.0";
    Relaunch();
    EXPECT_TRUE(AppSettings::Instance().IsNewVertion);
    EXPECT_EQ(AppSettings::LastAppVersion(), "2.0");
    // One launch at the start of the test and two relaunches make 3.
    EXPECT_EQ(PreferencesWrapper::GetInt("CountLaunch"), 3);
}

TEST_F(StoredSettings, ASetterRaisesItsEventAfterWritingEvenWithoutAChange)
{
    QObject owner;
    std::vector<bool> seen;
    // The handler asks the getter instead of taking a value, so it sees the new state only if the
    // write came before the event.
    AppSettings::MusicChanged().Subscribe(&owner, [&] { seen.push_back(AppSettings::IsMusicOn()); });

    for (const bool value : {true, true, false})
        AppSettings::SetIsMusicOn(value);

    EXPECT_EQ(seen, (std::vector{true, true, false}));
}

TEST_F(StoredSettings, TheMenuPageReachesTheDiskAtOnce)
{
    AppSettings::SetMenuPage(2);

    // The game is not stopped before the read, so the setter itself must have written the file.
    EXPECT_EQ(Json::Member<int>(OnDisk(), "MenuPage"), 2);
}

TEST_F(StoredSettings, TheOfferIsFirstOnceADay)
{
    EXPECT_TRUE(AppSettings::IsFirstLaunchTodayOffer());
    // Asking uses up the day's first time, so the same question gets another answer until the date
    // changes.
    EXPECT_FALSE(AppSettings::IsFirstLaunchTodayOffer());
    Game.Clock.AdvanceDays(1);
    EXPECT_TRUE(AppSettings::IsFirstLaunchTodayOffer());
}

TEST_F(StoredSettings, WhatIsNotInTheEncodingReadsAsNothing)
{
    PreferencesWrapper::SetInt("integer", 1);
    PreferencesWrapper::SetString("text", "true");
    PreferencesWrapper::SetString("map", R"({"1":2,"x":3,"4":"5"})");
    PreferencesWrapper::SetStringList("list", {"a", "", "b"});

    EXPECT_FALSE(PreferencesWrapper::GetBool("integer"));
    EXPECT_FALSE(PreferencesWrapper::GetBool("text"));
    EXPECT_TRUE(PreferencesWrapper::GetDicInt("text").empty());
    // The key "x" is no number and the value "5" is a string, so both entries are dropped and 1 to
    // 2 remains.
    EXPECT_EQ(PreferencesWrapper::GetDicInt("map"), (std::map<int, int>{{1, 2}}));
    EXPECT_EQ(PreferencesWrapper::GetString("list"), "a\n\nb\n");
    // Each entry is stored with a line break after it, and the empty one is lost on reading.
    EXPECT_EQ(PreferencesWrapper::GetStringList("list"), (QStringList{"a", "b"}));
    EXPECT_EQ(PreferencesWrapper::GetDateTime("text"), DateTimeExtensions::MinValue());
}

TEST_F(StoredSettings, ADateIsKeptToTheSecondAndAlsoReadInTheDevicesOwnForm)
{
    const QDateTime date(QDate(2023, 3, 4), QTime(17, 5, 9));
    // The extra 700 ms are cut off and not rounded up: 17:05:09.700 reads back as 17:05:09.
    AppSettings::SetLevelFileDate(date.addMSecs(700));
    EXPECT_EQ(AppSettings::LevelFileDate(), date);

    // Day and month are both below 13, so "3/4" and "04/03" can be told apart only by the device's
    // locale.
    for (const auto& [locale, text] : {std::pair{"en-US", "3/4/2023 5:05:09 PM"},
                                       {"en-GB", "04/03/2023 17:05:09"},
                                       {"ru-RU", "04.03.2023 17:05:09"},
                                       {"ja-JP", "2023/03/04 17:05:09"}}) {
        Game.Device.LocaleName = locale;
        PreferencesWrapper::SetString("LevelFileDate", text);
        EXPECT_EQ(AppSettings::LevelFileDate(), date) << locale;
    }
}

} // namespace
