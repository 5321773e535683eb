#include "startup/Application.h"
#include "support/LogWatch.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

/// Qt and the system's libraries keep memory until the process ends, which is no leak of ours.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libdbus-1\nleak:libQt6DBus\nleak:libglib-2\nleak:libpulse\nleak:libgst\n"
           // The software renderer does not free its textures with their window.
           "leak:QSGTexture::QSGTexture\n";
}

int main(int argc, char** argv)
{
    // Tests need no display. To watch one, set QT_QPA_PLATFORM=xcb.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QUICK_BACKEND", "software");

    testing::InitGoogleMock(&argc, argv);
    Application::PrepareProcess();
    const LogWatch log([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    const QGuiApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
