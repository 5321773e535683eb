/*
 * Installs the built program with CMake under a temporary prefix and runs it as separate
 * processes, watching their log on standard error. It checks the installed desktop files, then
 * that a second launch hands its link to the running first one and ends. Each process must share
 * the same environment and data folder, or the launches would not find each other.
 */
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// The real program, installed under a temporary prefix and run with its desktop adapters.
class InstalledGame : public testing::Test
{
protected:
    void SetUp() override
    {
        QProcess cmake;
        // The build folder is taken to be the parent of the folder that holds this test program.
        cmake.start("cmake", {"--install", QCoreApplication::applicationDirPath() + "/..", "--prefix", Prefix.path()});
        ASSERT_TRUE(cmake.waitForFinished(-1) && cmake.exitCode() == 0) << cmake.readAllStandardError().toStdString();
    }

    void Launch(QProcess& process, const QString& link) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Keeps the configuration under the prefix, apart from that of the user who runs the
        // tests.
        environment.insert("XDG_CONFIG_HOME", Prefix.path());
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        process.setProcessEnvironment(environment);
        // Logs reads through the current channel, which would otherwise be standard output.
        process.setReadChannel(QProcess::StandardError);
        process.start(Program, {"--data-dir", Prefix.filePath("data"), link});
    }

    static bool Logs(QProcess& process, const char* text)
    {
        // Each call starts empty and consumes what it reads, so it sees only output that came
        // after the previous call. It gives up when the process ends or stays silent for the
        // default wait of 30 seconds.
        QByteArray log;
        while (!log.contains(text) && process.waitForReadyRead())
            log += process.readAll();
        return log.contains(text);
    }

    // Must stay before Program, whose initializer uses it.
    QTemporaryDir Prefix;
    QString Program = Prefix.filePath("bin/tavrin");
};

TEST_F(InstalledGame, RunsAndTakesTheLinkOfASecondLaunchEvenAfterACrash)
{
    const std::string entry = Files::Read(Prefix.filePath("share/applications/tavrin.desktop")).value().toStdString();
    EXPECT_THAT(entry, HasSubstr("Exec=\"" + Program.toStdString() + "\" %u"));
    EXPECT_THAT(entry, HasSubstr("x-scheme-handler/orlendo"));
    EXPECT_TRUE(Files::Read(Prefix.filePath("share/icons/hicolor/scalable/apps/tavrin.svg")));

    QProcess crashed;
    Launch(crashed, "orlendo://open?id=level&number=2");
    ASSERT_TRUE(Logs(crashed, "[DeepLink] Level = 2"));
    // A killed process cannot tidy up, so whatever it leaves behind must not stop the next launch
    // from becoming the first instance.
    crashed.kill();
    crashed.waitForFinished();

    QProcess first;
    Launch(first, "orlendo://open?id=level&number=3");
    ASSERT_TRUE(Logs(first, "[DeepLink] Level = 3"));

    QProcess second;
    Launch(second, "orlendo://open?id=level&number=4");
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 0);
    // The link was given to the second process but must appear in the log of the first.
    EXPECT_TRUE(Logs(first, "[DeepLink] Level = 4"));

    first.terminate();
    ASSERT_TRUE(first.waitForFinished());
    // NormalExit means that the program handled the request to end and returned, and was not
    // struck down by the signal.
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
}

} // namespace
