/*
 * Covers the choice of language, the lookup of texts and the download of newer tables. The plain
 * tests call the lookup functions directly; the fixture starts the whole game, with a
 * LoopbackServer as the data server where a download is needed. Calling Start again within a test
 * stands for the next run of the application, which keeps the player's choice and the files
 * downloaded before.
 */
#include "services/localization/LocalizationManager.h"

#include "data/files/AppPath.h"
#include "data/files/Lockit.h"
#include "platform/ui/Sprite.h"
#include "services/ServicesRoom.h"
#include "services/localization/LockitConfig.h"
#include "services/localization/LockitLookup.h"
#include "support/LoopbackServer.h"

namespace {

class LocalizationManagerTest : public ServicesRoom
{
protected:
    // Stops a running game first, so it can be called repeatedly. The subscription is made after
    // the services have started, so updates raised before that are not counted.
    void Start()
    {
        Game.Stop();
        StartServices();
        Texts().LockitUpdated.Subscribe(&Owner, [this] { ++Updates; });
        Game.Step(3);
    }

    // To be called before Start, since it sets the address of the data server in the options.
    // Last-Modified is the date by which a table counts as newer than the one at hand.
    void Serve(const QByteArray& fileName, const QString& ok, const QByteArray& date)
    {
        Game.Options.Settings.DataServer = Server.Address();
        Server.Files["/data/lockit/Lockit/" + fileName] = {
            Serializer::SaveToBytes(OneLanguageLockitInfo{.m_dict = {{"ok", ok}}}),
            {"Content-Type: application/octet-stream", "Last-Modified: " + date}};
    }

    static LocalizationManager& Texts() { return LocalizationManager::Instance(); }

    LoopbackServer Server;
    int Updates = 0;
};

} // namespace

// A region that is not supported falls back to its language, so pt_AO becomes pt-PT and es_AR
// becomes es. An empty code ends at en-US.
TEST(LocalesHelper, FindsTheClosestSupportedLocale)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU", "ru"},           {"pt_AO", "pt-PT"}, {"zh_CN", "zh-Hans"},
        {"zh_Hant_TW", "zh-Hant"}, {"es_AR", "es"},    {"en_IN", "en-US"},
        {"pt_BR", "pt-BR"},        {"de", "en-US"},    {"", "en-US"}};
    for (const auto& [code, supported] : cases)
        EXPECT_EQ(LocalesHelper::GetLockitLocale(code), supported) << code;
}

TEST(LocalesHelper, NamesEveryLanguageOfTheListInItsOrder)
{
    const auto codes = LocalizationManager::GetLockitSupport();
    const auto names = LocalizationManager::GetLockitName();

    ASSERT_EQ(codes.size(), 24);
    ASSERT_EQ(names.size(), codes.size());
    // The two lists are matched by index, so a language added to one must be added to the other at
    // the same place.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_STREQ(names[i].Code, codes[i].Code);
        EXPECT_STRNE(names[i].Name, "") << codes[i].Code;
    }
    EXPECT_STREQ(codes.front().Code, "en-US");
    EXPECT_STREQ(names.back().Name, "عربي");
}

// No closest match is made here, unlike for locales: "pt" and "pt_BR" give an empty address.
TEST_F(LocalizationManagerTest, TheFlagsResourceGivesEveryLanguageItsOwnFlagAndOnlyByItsExactCode)
{
    StartServices();
    const LockitConfig flags = LockitConfig::Load();

    ASSERT_EQ(flags.LokitsMap.size(), LocalizationManager::GetLockitSupport().size());
    for (const LocalesHelper::Language& language : LocalizationManager::GetLockitSupport()) {
        const QUrl flag = flags.GetTexture(language.Code);
        EXPECT_EQ(flag, AssetUrl(QString("flags/%1.svg").arg(language.Code)));
        // QFile finds resources by a colon and the path, not by their URL.
        EXPECT_TRUE(QFile::exists(':' + flag.path())) << language.Code;
    }
    EXPECT_TRUE(flags.GetTexture("pt").isEmpty());
    EXPECT_TRUE(flags.GetTexture("pt_BR").isEmpty());
}

// An empty text counts as missing. The search goes from the locale to another region of the
// language, then to English, and ends with the key itself. The triple brackets are removed for
// Arabic only, and a table of one language goes straight to the key.
TEST(LockitLookup, FallsBackByLanguageAndThenToEnglish)
{
    const NewLockitInfo all{
        {{"queen", {{"en-US", "Queen"}, {"pt-PT", "Dama"}, {"pl", ""}, {"ar", "[[[وزير]]]"}}}, {"bare", {}}}};

    EXPECT_EQ(LookUp(all, "queen", "pt_BR"), "Dama");
    EXPECT_EQ(LookUp(all, "queen", "pl"), "Queen");
    EXPECT_EQ(LookUp(all, "queen", "ja-JP"), "Queen");
    EXPECT_EQ(LookUp(all, "queen", "ar"), "وزير");
    EXPECT_EQ(LookUp(all, "bare", "en-US"), "bare");

    const OneLanguageLockitInfo one{.m_dict = {{"queen", "[[[وزير]]]"}, {"empty", ""}}};
    EXPECT_EQ(LookUp(one, "queen", "ar"), "وزير");
    EXPECT_EQ(LookUp(one, "queen", "ru"), "[[[وزير]]]");
    EXPECT_EQ(LookUp(one, "empty", "ar"), "empty");
}

// The inserted "{0}" is not filled in a second time. Placeholders without an argument, or without
// a number, stay as they are.
TEST(Placeholders, AreFilledOnceAndInAnyOrder)
{
    EXPECT_EQ(FormatText("{1} {0} {0} {2} {x} %1", 7, "{0}"), "{0} 7 7 {2} {x} %1");
}

TEST_F(LocalizationManagerTest, StartsInTheDevicesLanguageOnlyWhenItIsListed)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"de_DE", nullptr, "en-US"},
        {"uk_UA", nullptr, "uk-UA"},
        {"pl_PL", nullptr, "pl"},
        {"", nullptr, "en-US"},
        {"de_AT", R"([7, \"de_DE\"])", "de-DE"},
        {"ru_RU", "broken", "en-US"},
    };
    UseFakeSdk();
    for (const auto& [device, listed, locale] : cases) {
        Game.Device.LocaleName = device;
        // A remote value stays set for the rows that follow, so the rows without one have to come
        // first.
        if (listed)
            Sdk.RemoteValues["_enable_default_lockit"] = listed;
        Start();

        EXPECT_EQ(LocalizationManager::CurrentLocale(), locale) << device;
        // A missing text is returned as its key, so a difference shows that a table was loaded.
        EXPECT_NE(Texts().GetString("connectionerror"), "connectionerror");
    }
}

TEST_F(LocalizationManagerTest, ThePlayersChoiceIsKeptAndBeatsTheDevice)
{
    Game.Device.LocaleName = "ru_RU";
    Start();
    // Drops the updates counted during the start, so the next check sees only the one from the
    // switch.
    Updates = 0;

    Texts().ReInitialize(LocalesHelper::Locales::CHINE);
    EXPECT_EQ(LocalizationManager::CurrentLocale(), "zh-Hans");
    EXPECT_EQ(Updates, 1);

    Texts().ReInitialize("zh-Hant");
    Start();
    EXPECT_EQ(LocalizationManager::CurrentLocale(), "zh-Hant");
}

TEST_F(LocalizationManagerTest, HasTextsWhileTheRemoteValuesAreAwaited)
{
    UseFakeSdk();
    // The remote check gives no answer, and the shipped texts must be there regardless. The key is
    // also found with a line break at its end.
    Sdk.IsCheckSilent = true;
    Start();

    EXPECT_EQ(Texts().GetString("ok\r\n"), "OK");
}

// The Italian file is dated January, the English one May. Dates must be kept per language:
// measured against the English date, the Italian update would look old and never be fetched.
TEST_F(LocalizationManagerTest, ANewerTableReplacesTheShippedOneAndHidesNoOtherLanguagesUpdate)
{
    Serve("localization_en_US.bin", "Fine\n", "Wed, 01 May 2024 10:00:00 GMT");
    Serve("localization_it.bin", "Bene", "Mon, 01 Jan 2024 10:00:00 GMT");
    Start();
    // Puts an earlier Italian table in place, which is shown right after the switch until the
    // download replaces it.
    ASSERT_TRUE(Serializer::SaveToFile(AppPath::SavesOtherPath() + "localization_it.bin",
                                       OneLanguageLockitInfo{.m_dict = {{"ok", "Vecchio"}}}));

    Game.WaitInRealTime([] { return Texts().GetString("ok") == "Fine"; });
    EXPECT_EQ(Updates, 2);
    EXPECT_EQ(Texts().GetString("player_name"), "player_name") << "a language's own table does not fall back";

    Texts().ReInitialize("it");
    EXPECT_EQ(Texts().GetString("ok"), "Vecchio");
    Game.WaitInRealTime([] { return Texts().GetString("ok") == "Bene"; });
}

// The Ukrainian file is older than the Russian one fetched in the first run, and must still be
// fetched, once, when the device's language changes.
TEST_F(LocalizationManagerTest, ANewDeviceLanguageHasItsNewerFileFetchedAtTheNextRun)
{
    Serve("localization_ru.bin", "Хорошо", "Wed, 01 May 2024 10:00:00 GMT");
    Serve("localization_uk_UA.bin", "Добре", "Mon, 01 Jan 2024 10:00:00 GMT");
    Game.Device.LocaleName = "ru_RU";
    Start();
    Game.WaitInRealTime([] { return Texts().GetString("ok") == "Хорошо"; });

    Game.Device.LocaleName = "uk_UA";
    Start();
    Game.WaitInRealTime([] { return Texts().GetString("ok") == "Добре"; });
    EXPECT_EQ(Server.Requests.count("GET /data/lockit/Lockit/localization_uk_UA.bin"), 1);
}

TEST_F(LocalizationManagerTest, ADownloadThatComesAfterASwitchIsNotShown)
{
    Serve("localization_it.bin", "Bene", "Mon, 01 Jan 2024 10:00:00 GMT");
    Start();

    // Both switches happen before a frame passes, so the Italian table can only arrive when
    // English is current again.
    Texts().ReInitialize("it");
    Texts().ReInitialize("en-US");
    // Nothing visible is meant to change, so the wait is for the stored file: the download is
    // kept, just not shown.
    Game.WaitInRealTime([] { return QFile::exists(AppPath::SavesOtherPath() + "localization_it.bin"); });

    EXPECT_EQ(Texts().GetString("ok"), "OK");
}
