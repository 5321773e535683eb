/*
 * Plays a data server against FileManager: a launch loads the local copy of each file and leaves a
 * request in Server.Requests, which a test then answers. An accepted answer replaces the data in
 * memory and on disk and stores the server's date, which the next request sends as Since.
 * Launching again within a test keeps what the earlier launch stored, so it shows what really
 * reached the disk and the settings. In the date checks, a date equal to ServerDate means that the
 * answer was taken over, an earlier one that it was not.
 */
#include "data/files/FileManager.h"

#include "data/DataRoom.h"
#include "data/files/Lockit.h"
#include "framework/settings/AppSettings.h"
#include "platform/nrbf/Samples.h"
#include "support/LogWatch.h"
#include "support/fakes/FailingDisk.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace {

const QDateTime ServerDate(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);

class FileManagerTest : public testing::Test, public DataRoom
{
protected:
    // Call this after the launch or call that makes the request, because the answer goes to the
    // request recorded under that file name.
    void Deliver(const QString& fileName, const auto& content)
    {
        Server.Requests[fileName].Answer(Serializer::SaveToBytes(content), ServerDate);
    }

    static std::size_t LevelCount() { return Catalogue().LevelListAll.size(); }
};

} // namespace

TEST_F(FileManagerTest, KeepsANewerCopyAndItsDateApartFromTheOtherFiles)
{
    // The shipped pack has five levels, so the count of six below must come from the answer, and
    // after the next launch from the saved copy.
    Launch();
    EXPECT_EQ(LevelCount(), 5u);
    EXPECT_FALSE(Server.Requests[AppPath::LevelsFile()].Force);
    Deliver(AppPath::LevelsFile(), MakePack(6));
    EXPECT_EQ(LevelCount(), 6u);

    Launch();
    EXPECT_EQ(LevelCount(), 6u);
    EXPECT_EQ(Server.Requests[AppPath::LevelsFile()].Since, ServerDate);
    EXPECT_LT(Server.Requests[AppPath::DailyFile()].Since, ServerDate);

    // The day of the year is the index and entry 0 stands for no day, so a leap year needs 367
    // entries. December 31, 2024 is day 366 and reads the last one.
    Deliver(AppPath::DailyFile(), QStringList(367, BlackMateFen));
    Launch();
    EXPECT_EQ(Catalogue().DailyData.GetDailyLevel({2024, 12, 31}), BlackMateFen);
    EXPECT_EQ(Server.Requests[AppPath::DailyFile()].Since, ServerDate);
}

TEST_F(FileManagerTest, ARequestThatCannotBeMadeIsLoggedAndTheLocalCopyServes)
{
    Server.Refusal = "the data server's address is no address";
    Launch();
    EXPECT_EQ(LevelCount(), 5u);

    Resolve<Configuration>().Development = true;
    // Created after the launch, so the two messages counted below belong to the two direct calls.
    LogWatch log;
    QObject owner;
    int handed = 0;
    FileManager::Instance()->GetLevelsInfo<QStringList>(AppPath::DailyFile(), false,
                                                        {&owner, [&handed](const QStringList&) { ++handed; }});
    FileManager::Instance()->GetOneLanguageLockit(false, "it", {&owner, [](const OneLanguageLockitInfo&) {}});
    // The daily file has a local copy, which is handed over although its request is refused. The
    // call for "it" adds to the log count but not to this counter.
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(log.Count("the data server's address is no address"), 2);
}

TEST_F(FileManagerTest, ForcesTheRequestWhenThereIsNoReadableCopy)
{
    // Plain text in place of a serialized pack leaves no levels to load, so InitCompete stays
    // false and the request is forced.
    File::WriteAllText(ShippedPath(AppPath::LevelsFile()), "no stream");
    LogWatch log;
    log.Allow("Cannot read");
    Launch();
    EXPECT_FALSE(Catalogue().InitCompete);
    EXPECT_TRUE(Server.Requests[AppPath::LevelsFile()].Force);

    // Two levels suffice here because no pack is loaded that the new one could fall short of. With
    // five loaded, the next test sees a pack of four refused.
    Deliver(AppPath::LevelsFile(), MakePack(2));
    EXPECT_TRUE(Catalogue().InitCompete);
    EXPECT_EQ(Store().LevelsProgress.size(), 2u);
}

TEST_F(FileManagerTest, PassesOverAnUnsoundPackWhetherItArrivesOrLiesOnDisk)
{
    LevelList misnumbered = MakePack(6);
    // A pack of six is numbered 0 to 5, so 6 is out of range and 0 is now missing.
    misnumbered[0].LevelNumber = 6;
    // In turn: no bytes, no stream, a stream one byte short, a list of another type, the
    // misnumbered pack, a pack that is sound in itself but smaller than the shipped five, and a
    // stream without content.
    const QByteArray unsound[] = {"",
                                  "garbage",
                                  Serializer::SaveToBytes(MakePack(6)).chopped(1),
                                  Serializer::SaveToBytes(QStringList{"a"}),
                                  Serializer::SaveToBytes(misnumbered),
                                  Serializer::SaveToBytes(MakePack(4)),
                                  QByteArray::fromStdString(Nrbf::Write({}))};
    const QString downloaded = Path("Other/Levels.bin");
    for (const QByteArray& bytes : unsound) {
        File::WriteAllBytes(downloaded, bytes);
        // The bad download is passed over in favour of the shipped pack. Since that one is
        // readable, the request is not forced.
        Launch();
        EXPECT_EQ(LevelCount(), 5u);
        EXPECT_FALSE(Server.Requests[AppPath::LevelsFile()].Force);

        // Removed before the answer, so that its absence afterwards proves that the same bytes
        // were not saved when the server sent them.
        File::Delete(downloaded);
        Server.Requests[AppPath::LevelsFile()].Answer(bytes, ServerDate);
        EXPECT_EQ(LevelCount(), 5u);
        EXPECT_FALSE(File::Exists(downloaded));
        EXPECT_LT(AppSettings::LevelFileDate(), ServerDate);
    }

    // One entry short of day 366, so the 367 entries already loaded stay in use.
    Deliver(AppPath::DailyFile(), QStringList(366, BlackMateFen));
    EXPECT_EQ(Catalogue().DailyData.DailyLevels.size(), 367);
}

TEST_F(FileManagerTest, UsesADownloadThatCannotBeSavedButDoesNotStoreItsDate)
{
    Launch();
    const FailingDisk disk(Files::WriteStep::Write, AppPath::LevelsFile());
    // The error log, which the tests count as a failure, has the cause.
    EXPECT_NONFATAL_FAILURE(Deliver(AppPath::LevelsFile(), MakePack(6)), "Cannot save");

    EXPECT_EQ(LevelCount(), 6u);
    // Because the old date is kept, the next request asks again for the pack that could not be
    // saved.
    EXPECT_LT(AppSettings::LevelFileDate(), ServerDate);
}

TEST_F(FileManagerTest, KeepsTheDateOfEachLanguageFileApart)
{
    Ship("localization_pt_BR.bin", OneLanguageLockitInfo{"pt-BR", {{"Queen", "Dama"}}});
    Launch();
    QStringList queens;
    const Callback<const OneLanguageLockitInfo&> note{
        &Listener, [&](const OneLanguageLockitInfo& table) { queens << table.m_dict["Queen"]; }};

    // The two pt-BR calls differ in their flag, and the shipped table reaches the callback once.
    // There is no Russian copy, so that call hands over nothing yet and its request is forced.
    FileManager::Instance()->GetOneLanguageLockit(false, "pt-BR", note);
    FileManager::Instance()->GetOneLanguageLockit(true, "pt-BR", note);
    FileManager::Instance()->GetOneLanguageLockit(false, "ru", note);
    EXPECT_EQ(queens, QStringList{"Dama"});
    EXPECT_TRUE(Server.Requests["localization_ru.bin"].Force);

    Deliver("localization_pt_BR.bin", OneLanguageLockitInfo{"pt-BR", {{"Queen", "Rainha"}}});
    EXPECT_EQ(AppSettings::LockitFileDate("localization_pt_BR.bin"), ServerDate);
    EXPECT_LT(AppSettings::LockitFileDate("localization_ru.bin"), ServerDate);

    const QByteArray russian = QByteArray::fromStdString(NrbfSample("localization_ru.bin"));
    // The date is a day later than the Portuguese one, so a date stored under the wrong file would
    // show. The saved file must equal the answer byte for byte.
    Server.Requests["localization_ru.bin"].Answer(russian, ServerDate.addDays(1));
    EXPECT_EQ(queens.last(), "Ферзь");
    EXPECT_EQ(AppSettings::LockitFileDate("localization_ru.bin"), ServerDate.addDays(1));
    EXPECT_EQ(AppSettings::LockitFileDate("localization_pt_BR.bin"), ServerDate);
    EXPECT_EQ(File::ReadAllBytes(Path("Other/localization_ru.bin")), russian);
}

TEST_F(FileManagerTest, GivesTheDateThatAllLanguagesSharedToTheFileDownloadedLast)
{
    Launch();
    // Leaves an empty table that looks downloaded daysAgo days ago. The file must be open for
    // setFileTime to work. ASSERT_TRUE returns from the lambda alone, so a failure there does not
    // end the test.
    const auto download = [&](const QString& fileName, int daysAgo) {
        Serializer::SaveToFile(Path("Other/" + fileName), OneLanguageLockitInfo{});
        QFile file(Path("Other/" + fileName));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo), QFileDevice::FileModificationTime);
    };
    download("localization_it.bin", 2);
    download("localization_ru.bin", 1);
    download("localization_de_DE.bin", 3);
    PreferencesWrapper::SetDateTime("LockitFileDate", ServerDate);

    // Italian is asked for first, yet Russian gets the shared date: its file is one day old, the
    // others two and three. So the files' age decides, not the language requested.
    FileManager::Instance()->GetOneLanguageLockit(false, "it", {});
    FileManager::Instance()->GetOneLanguageLockit(false, "ru", {});
    EXPECT_EQ(AppSettings::LockitFileDate("localization_ru.bin"), ServerDate);
    EXPECT_LT(AppSettings::LockitFileDate("localization_it.bin"), ServerDate);
    EXPECT_LT(AppSettings::LockitFileDate("localization_de_DE.bin"), ServerDate);
    EXPECT_FALSE(PreferencesWrapper::Exists("LockitFileDate"));

    Launch();
    // Italian is now the newest file, but the shared key was removed when it was first read, so
    // the date stays with Russian.
    download("localization_it.bin", 0);
    FileManager::Instance()->GetOneLanguageLockit(false, "it", {});
    EXPECT_EQ(AppSettings::LockitFileDate("localization_ru.bin"), ServerDate) << "it is read once";
    EXPECT_LT(AppSettings::LockitFileDate("localization_it.bin"), ServerDate);
}

TEST_F(FileManagerTest, FindsTheTableOfAllLanguagesOnlyLocally)
{
    const QByteArray sample = QByteArray::fromStdString(NrbfSample("localization.bin"));
    File::WriteAllBytes(ShippedPath(AppPath::NewLockitFile()), sample);
    Launch();
    std::vector<NewLockitInfo> tables;
    const Callback<const NewLockitInfo&> note{&Listener, [&](const NewLockitInfo& table) { tables.push_back(table); }};

    // Of these two calls one hands over the table, and neither leaves a request for the file with
    // the server.
    FileManager::Instance()->GetLocalization(true, note);
    FileManager::Instance()->GetLocalization(false, note);

    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(Serializer::SaveToBytes(tables[0]), sample);
    EXPECT_FALSE(Server.Requests.contains(AppPath::NewLockitFile()));
}
