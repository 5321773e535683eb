/*
 * Runs the desktop reports, and the line log beneath them, against real files in a temporary
 * folder. The fixture binds a fake clock and switches both kinds of report on but gives no
 * consent, so each test chooses when Consent is called. Tests log through the reports or through a
 * ReportLog of their own, then read the files back as text. The last test does the same on a small
 * mounted disk that fills up.
 */
#include "platform/desktop/FileReports.h"

#include "platform/engine/Container.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "support/SmallDisk.h"
#include "support/fakes/FakeClock.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <thread>

using testing::HasSubstr;

namespace {

class FileReportsTest : public testing::Test
{
protected:
    FileReportsTest()
    {
        Services.Bind<FakeClock, IClock>();
        Reports.EnableAnalytics();
        Reports.EnableCrashReports();
    }

    void Consent(bool isGranted) { Reports.SetConsent(IAnalytics::ConsentType::AnalyticsStorage, isGranted); }
    std::string Read(const QString& name) const
    {
        // A missing file reads as empty text, so a test that expects content fails on its
        // comparison instead of on an empty optional.
        return Files::Read(Folder.filePath(name)).value_or("").toStdString();
    }

    // Members are built in this order and destroyed in reverse, so the container and the folder
    // outlive the reports.
    Container Services;
    QTemporaryDir Folder;
    FileReports Reports{Folder.path()};
};

} // namespace

TEST_F(FileReportsTest, HoldsEventsBackUntilThePlayerConsents)
{
    Reports.LogEvent("first", {{"z", qint64{1}}, {"a", QString("two\nlines")}});
    EXPECT_TRUE(QDir(Folder.path()).isEmpty());

    Consent(true);
    Reports.LogEvent("second", {});

    // The event logged before consent must come out as well, ahead of the later one. The line
    // break inside its value has to stay escaped in the file, or this split would give three
    // lines.
    const QStringList lines = QString::fromStdString(Read("analytics.jsonl")).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // In the raw string, \n is a backslash and an n. The parameters keep the order in which they
    // were given, z before a.
    EXPECT_THAT(lines[0].toStdString(), HasSubstr(R"("event":"first","parameters":{"z":1,"a":"two\nlines"})"));
}

TEST_F(FileReportsTest, KeepsNothingOnceRefused)
{
    Consent(true);
    Reports.LogEvent("before", {});
    Reports.Log("before");
    // Refusal has to delete what the two calls above wrote. What is logged while it lasts is
    // dropped, not held back: the later consent brings nothing out, unlike the first consent after
    // no answer at all.
    Consent(false);
    Reports.LogEvent("during", {});
    Reports.RecordError("during");
    Consent(true);

    EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(FileReportsTest, KeepsTheProgramsOwnLogFromAnyThreadAndPassesItOn)
{
    // Static, because a lambda can be installed as a message handler only if it captures nothing.
    // The list outlives the test, so it is cleared for a repeated run.
    static QStringList passedOn;
    passedOn.clear();
    const QtMessageHandler outer =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { passedOn += line; });
    Consent(true);
    qWarning("before the log is kept");

    Reports.EnableEngineLog();
    qWarning("from the main thread");
    std::thread([] { qInfo("from the search"); }).join();
    // Events are processed before the file is read, so that a line passed to this thread through
    // the event loop is written too.
    QCoreApplication::processEvents();
    // Puts back the handler from before the test, in place of whichever one is installed by now.
    qInstallMessageHandler(outer);

    const std::string crashes = Read("crashes.jsonl");
    EXPECT_THAT(crashes, HasSubstr(R"("log":"from the main thread")"));
    EXPECT_THAT(crashes, HasSubstr(R"("log":"from the search")"));
    EXPECT_THAT(crashes, testing::Not(HasSubstr("before")));
    EXPECT_EQ(passedOn, (QStringList{"before the log is kept", "from the main thread", "from the search"}));
}

TEST_F(FileReportsTest, ALogKeepsItsNewestLinesWithinItsLimit)
{
    // Each line takes 5 bytes with its line break, so a file of 10 holds two. The expected text
    // fits a log that moves aside when full: 3333 and 4444 end in log.old, where they replace 1111
    // and 2222, and 5555 starts a new log.
    ReportLog log(Folder.filePath("log"), 10);
    log.SetConsent(true);
    for (const char* line : {"1111", "2222", "3333", "4444", "5555"})
        log.Append(line);

    EXPECT_EQ(Read("log.old") + Read("log"), "3333\n4444\n5555\n");
}

TEST_F(FileReportsTest, ALogDropsTheCutLineThatAnEarlierRunLeft)
{
    // The three cases are a whole line followed by a cut one, a cut line alone, and a whole line
    // alone. Only what follows the last line break may go, so 1111 stays and 22 does not.
    for (const QByteArray& before : {QByteArray("1111\n22"), QByteArray("22"), QByteArray("1111\n")}) {
        ASSERT_TRUE(Files::WriteAtomically(Folder.filePath("log"), before));
        ReportLog log(Folder.filePath("log"));
        log.SetConsent(true);
        log.Append("3333");
        log.Append("4444");

        EXPECT_EQ(Read("log"), (before.startsWith("1111") ? "1111\n" : "") + std::string("3333\n4444\n"));
    }
}

TEST_F(FileReportsTest, RecordsACrashAndStillDies)
{
    Consent(true);
    Reports.SetCustomKey("version", "1.0");

    // The abort happens in a child process, which writes to the same folder on disk. It ends
    // without running destructors, so the folder is still there for the parent to read.
    EXPECT_DEATH(std::abort(), "");

    EXPECT_THAT(Read("crashes.jsonl"), testing::EndsWith("\"value\":\"1.0\"}\n{\"crash\":\"SIGABRT\"}\n"));
}

TEST_F(FileReportsTest, ALogTakesThePlaceOfALinkInsteadOfWritingThroughIt)
{
    const QTemporaryDir home;
    ASSERT_TRUE(Files::WriteAtomically(home.filePath("victim"), "mine\n"));
    // The link stands exactly where the log is about to be written, so writing through it would
    // change the victim.
    ASSERT_TRUE(QFile::link(home.filePath("victim"), Folder.filePath("analytics.jsonl")));
    Consent(true);
    Reports.LogEvent("first", {});

    EXPECT_EQ(Files::Read(home.filePath("victim")), "mine\n");
    EXPECT_FALSE(QFileInfo(Folder.filePath("analytics.jsonl")).isSymLink());
    EXPECT_THAT(Read("analytics.jsonl"), HasSubstr(R"("event":"first")"));
}

TEST(FileReportsOnAFullDisk, WriteEachLineWholeOrNotAtAllSoThatTheNextRunStartsAFreshLine)
{
    SmallDisk disk(16);
    if (!disk.IsMounted())
        GTEST_SKIP() << "no small disk can be mounted here";
    Container services;
    services.Bind<FakeClock, IClock>();
    const QString filler = disk.FilePath("filler");
    // The filler takes 8,192 bytes of the disk. The 200 events logged below carry 100 characters
    // of padding each, so they need more than 20,000 bytes.
    ASSERT_TRUE(Files::WriteAtomically(filler, QByteArray(8 * 1024, 'x')));

    // The reports live only as long as one call, so two calls act as two runs of the game on the
    // same files.
    const auto logUntilFull = [&](const QString& name, int count) {
        FileReports reports(disk.Path());
        reports.EnableAnalytics();
        reports.SetConsent(IAnalytics::ConsentType::AnalyticsStorage, true);
        for (int each = 0; each < count; ++each)
            reports.LogEvent(name, {{"padding", QString(100, 'p')}, {"each", qint64{each}}});
    };
    logUntilFull("cut", 200);
    // The player frees some space, and plays again.
    ASSERT_TRUE(QFile::remove(filler));
    logUntilFull("next", 1);

    const QByteArray content = Files::Read(disk.FilePath("analytics.jsonl")).value();
    ASSERT_TRUE(content.endsWith('\n'));
    // The last line break is cut off first, as the split would otherwise end with an empty item,
    // which is not valid JSON.
    const QByteArrayList lines = content.chopped(1).split('\n');
    for (const QByteArray& line : lines)
        EXPECT_TRUE(Json::Parse(line)) << line.toStdString();
    // More than 10 lines show that the first run wrote events before space ran out, and that the
    // second run added to them instead of starting over.
    EXPECT_GT(lines.size(), 10);
    EXPECT_THAT(lines.back().toStdString(), HasSubstr(R"("event":"next")"));
}
