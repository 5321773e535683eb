#include "platform/desktop/FileReports.h"

#include "platform/engine/Container.h"
#include "platform/storage/Files.h"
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
        return Files::Read(Folder.filePath(name)).value_or("").toStdString();
    }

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

    const QStringList lines = QString::fromStdString(Read("analytics.jsonl")).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_THAT(lines[0].toStdString(), HasSubstr(R"("event":"first","parameters":{"z":1,"a":"two\nlines"})"));
}

TEST_F(FileReportsTest, KeepsNothingOnceRefused)
{
    Consent(true);
    Reports.LogEvent("before", {});
    Reports.Log("before");
    Consent(false);
    Reports.LogEvent("during", {});
    Reports.RecordError("during");
    Consent(true);

    EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(FileReportsTest, KeepsTheProgramsOwnLogFromAnyThreadAndPassesItOn)
{
    static QStringList passedOn;
    passedOn.clear();
    const QtMessageHandler outer =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { passedOn += line; });
    Consent(true);
    qWarning("before the log is kept");

    Reports.EnableEngineLog();
    qWarning("from the main thread");
    std::thread([] { qInfo("from the search"); }).join();
    QCoreApplication::processEvents();
    qInstallMessageHandler(outer);

    const std::string crashes = Read("crashes.jsonl");
    EXPECT_THAT(crashes, HasSubstr(R"("log":"from the main thread")"));
    EXPECT_THAT(crashes, HasSubstr(R"("log":"from the search")"));
    EXPECT_THAT(crashes, testing::Not(HasSubstr("before")));
    EXPECT_EQ(passedOn, (QStringList{"before the log is kept", "from the main thread", "from the search"}));
}

TEST_F(FileReportsTest, ALogKeepsItsNewestLinesWithinItsLimit)
{
    ReportLog log(Folder.filePath("log"), 10);
    log.SetConsent(true);
    for (const char* line : {"1111", "2222", "3333", "4444", "5555"})
        log.Append(line);

    EXPECT_EQ(Read("log.old") + Read("log"), "3333\n4444\n5555\n");
}

TEST_F(FileReportsTest, RecordsACrashAndStillDies)
{
    Consent(true);
    Reports.SetCustomKey("version", "1.0");

    EXPECT_DEATH(std::abort(), "");

    EXPECT_THAT(Read("crashes.jsonl"), testing::EndsWith("\"value\":\"1.0\"}\n{\"crash\":\"SIGABRT\"}\n"));
}
