#include "platform/desktop/InstanceLock.h"
#include "platform/desktop/QuitOnSignals.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/FrameTimer.h"
#include "platform/engine/Stage.h"
#include "platform/ports/ILinks.h"
#include "startup/Application.h"
#include "startup/CommandLine.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>

namespace {

void Complain(const char* reason)
{
    std::fprintf(stderr, "tavrin: %s\n", reason);
}

/// Without a display Qt prints a page about its plug-ins and aborts. This makes that one line and an exit code.
void WhileOpeningDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/)
{
    if (type != QtFatalMsg)
        return;
    Complain("cannot open a display");
    std::_Exit(EXIT_FAILURE);
}

/// The arguments are read first and without a display, so that --help works anywhere.
LaunchOptions ReadOptions(int argc, char** argv)
{
    const QCoreApplication qt(argc, argv);
    return ReadCommandLine(QCoreApplication::arguments());
}

int Run(int argc, char** argv)
{
    Application::PrepareProcess();
    const LaunchOptions options = ReadOptions(argc, argv);

    const QtMessageHandler usualHandler = qInstallMessageHandler(WhileOpeningDisplay);
    const QGuiApplication qt(argc, argv);
    qInstallMessageHandler(usualHandler);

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
