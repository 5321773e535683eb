/*
 * Loads a QML window that shows the reason, and runs the event loop until it ends.
 */
#include "startup/StartFailure.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace {

const QString ModulesRoot = ":/qml";
const QUrl WindowUrl("qrc:/qml/Tavrin/Startup/StartFailureWindow.qml");

/// "cannot lock the data folder" becomes "Cannot lock the data folder."
QString AsSentence(QString reason)
{
    // An empty string has no first character to raise.
    if (reason.isEmpty())
        return reason;
    reason[0] = reason[0].toUpper();
    // A reason that ends in "See --help." keeps its single full stop.
    return reason.endsWith('.') ? reason : reason + '.';
}

} // namespace

int ShowStartFailure(const QString& reason, QSize windowSize)
{
    QQmlApplicationEngine engine;
    engine.addImportPath(ModulesRoot);
    engine.setInitialProperties(
        {{"reason", AsSentence(reason)}, {"width", windowSize.width()}, {"height", windowSize.height()}});
    engine.load(WindowUrl);
    // If the QML failed to load, there is no window whose closing could end the loop.
    if (!engine.rootObjects().isEmpty())
        QGuiApplication::exec();
    return EXIT_FAILURE;
}
