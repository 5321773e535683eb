#include "platform/desktop/InstanceLock.h"
#include "platform/desktop/QuitOnSignals.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/FrameTimer.h"
#include "platform/engine/Stage.h"
#include "platform/ports/ILinks.h"
#include "startup/Application.h"
#include "startup/CommandLine.h"
#include "startup/StartFailure.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

/// Set once the reason why the game cannot start has been told, so that a missing display adds nothing to it.
bool hasComplained = false;

void Complain(const char* reason)
{
    std::fprintf(stderr, "tavrin: %s\n", reason);
    hasComplained = true;
}

/// Without a display Qt prints a page about its plug-ins and aborts. This makes that one line and an exit code.
void WhileOpeningDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/)
{
    if (type != QtFatalMsg)
        return;
    if (!hasComplained)
        Complain("cannot open a display");
    std::_Exit(EXIT_FAILURE);
}

/// The arguments are read first and without a display, so that --help works anywhere.
LaunchOptions ReadOptions(int argc, char** argv)
{
    const QCoreApplication qt(argc, argv);
    return ReadCommandLine(QCoreApplication::arguments());
}

/// Throws std::runtime_error, with one line, when the game cannot start.
int Play(const LaunchOptions& options)
{
    InstanceLock lock(options.Folders.Data);
    if (!lock.AcquireOrHandOver(options.Link))
        return EXIT_SUCCESS;

    const QuitOnSignals quitOnSignals;
    Application application(options);
    FrameTimer timer(FrameLoop::Instance());
    Stage::Instance().QuitRequested.Subscribe(&timer, [] { QCoreApplication::exit(); });
    lock.LinkHandedOver.Subscribe(&timer, [](const QString& link) { Resolve<ILinks>().LinkActivated.Raise(link); });
    application.Launch();
    Stage::Instance().Window().show();
    return QGuiApplication::exec();
}

int Run(int argc, char** argv)
{
    Application::PrepareProcess();
    LaunchOptions options;
    std::optional<std::string> failure;
    try {
        options = ReadOptions(argc, argv);
    } catch (const DataFolderError& error) {
        Complain(error.what());
        failure = error.what();
    }

    const QtMessageHandler usualHandler = qInstallMessageHandler(WhileOpeningDisplay);
    const QGuiApplication qt(argc, argv);
    qInstallMessageHandler(usualHandler);

    try {
        if (!failure)
            return Play(options);
    } catch (const std::runtime_error& error) {
        Complain(error.what());
        failure = error.what();
    }
    // A player who started the game from a menu sees no standard error, so the reason has a window too.
    return ShowStartFailure(QString::fromStdString(*failure), options.WindowSize);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        Complain(error.what());
        return EXIT_FAILURE;
    }
}
