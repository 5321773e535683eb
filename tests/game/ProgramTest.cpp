/*
 * Starts the built program as a process of its own and checks what it tells the user when asked
 * for help or its version, and when it cannot start. The first two tests run it without a display
 * and judge the exit code and the text it prints. The last one opens its window on a small disk
 * that is read-only or full, finds the quit button by its colour and clicks it.
 */
#include "platform/storage/Files.h"
#include "support/RealGame.h"
#include "support/SmallDisk.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

struct Outcome
{
    int ExitCode;
    std::string Output;
};

/// Runs the real program on a machine without a display.
Outcome RunWithoutDisplay(const QStringList& arguments, const QTemporaryDir& home)
{
    // Starts out empty, so a DISPLAY or WAYLAND_DISPLAY of the machine that runs the tests does
    // not reach the program.
    QProcessEnvironment environment;
    environment.insert("HOME", home.path());
    environment.insert("LANG", "C.UTF-8");
    // In a build with AddressSanitizer, a leak report would join the output and change the exit
    // code, and the tests judge both.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationDirPath() + "/tavrin", arguments);
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAll().toStdString()};
}

/// The quit button is the one patch of the accent down the middle of the window; -1 when there is none.
int QuitButtonTop(const QImage& screen)
{
    const QColor accent("#f28a2e");
    // Searches from the top, so the answer is the button's first row. An empty picture has no rows
    // and gives -1.
    for (int y = 0; y < screen.height(); ++y) {
        if (screen.pixelColor(screen.width() / 2, y) == accent)
            return y;
    }
    return -1;
}

} // namespace

TEST(Program, AnswersHelpAndVersionWithoutADisplay)
{
    const QTemporaryDir home;
    for (const auto& [option, text] : {std::pair{"--help", "--data-dir"}, {"--version", "tavrin 1."}}) {
        const Outcome outcome = RunWithoutDisplay({option}, home);

        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_THAT(outcome.Output, testing::HasSubstr(text));
    }
}

TEST(Program, SaysInOneLineWhyItCannotStart)
{
    const QTemporaryDir home;
    const QString garbage = home.filePath("garbage");
    ASSERT_TRUE(Files::WriteAtomically(garbage, "no setting\n"));

    // The arguments, and a word that the complaint about them must contain. A folder below
    // "garbage" cannot be made because that is a plain file, and with no arguments the start gets
    // as far as the lacking display.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--colour"}, "colour"},
        {{"--size", "big"}, "--size"},
        {{"--size", "10x10"}, "--size"},
        {{"orlendo://a", "orlendo://b"}, "one link"},
        {{"--settings", home.filePath("missing")}, "missing"},
        {{"--settings", garbage}, "garbage"},
        {{"--data-dir", garbage + "/below"}, "data folder"},
        {{}, "display"},
    };
    for (const auto& [arguments, reason] : cases) {
        const Outcome outcome = RunWithoutDisplay(arguments, home);

        EXPECT_NE(outcome.ExitCode, 0) << reason;
        // The pattern has to match the whole output, so a second line, from whatever source, fails
        // the test as surely as a wrong reason.
        EXPECT_THAT(outcome.Output, testing::MatchesRegex(std::string("tavrin: [^\n]*") + reason + "[^\n]*\n"));
    }
}

TEST(Program, ShowsInAWindowTooWhyItCannotWriteItsDataFolder)
{
    for (const bool isReadOnly : {true, false}) {
        SmallDisk disk(16, isReadOnly);
        if (!disk.IsMounted())
            GTEST_SKIP() << "no small disk can be mounted here";
        if (!isReadOnly) {
            QFile filler(disk.FilePath("filler"));
            ASSERT_TRUE(filler.open(QFile::WriteOnly));
            // The flush matters: without it, QFile's buffer would accept bytes for which the disk
            // has no room.
            while (filler.write(QByteArray(1024, 'x')) > 0 && filler.flush()) {
            }
        }
        RealGame game(disk.FilePath("data"), /*usesOpenGL=*/false);
        game.Launch();
        ASSERT_TRUE(RealGame::Await([&] { return game.HasLogged("data folder"); }, 30)) << game.Log().toStdString();

        int buttonTop = -1;
        // The condition also stores the row it found, which the click below needs. While the
        // button is not drawn yet, it is -1 and the wait goes on.
        ASSERT_TRUE(RealGame::Await([&] { return (buttonTop = QuitButtonTop(game.Screen())) >= 0; }, 30))
            << (isReadOnly ? "read-only" : "full");
        EXPECT_FALSE(game.HasEnded());

        // Ten pixels below the first accent row, to land inside the button and not on its edge: a
        // top of 300 is clicked at 310.
        game.Click({RealGame::WindowSize.width() / 2, buttonTop + 10});
        EXPECT_TRUE(RealGame::Await([&] { return game.HasEnded(); }, 10));
    }
}
