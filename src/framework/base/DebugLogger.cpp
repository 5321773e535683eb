#include "framework/base/DebugLogger.h"

#include "platform/engine/Container.h"
#include "platform/storage/Configuration.h"

#include <QObject>

namespace {

/// The class of the context, and its name when it has one.
QByteArray ContextName(const QObject& context)
{
    QByteArray name = context.metaObject()->className();
    if (!context.objectName().isEmpty())
        name += '(' + context.objectName().toUtf8() + ')';
    return name;
}

void Write(QtMsgType type, const QString& text, const QObject* context)
{
    if (!DebugLogger::IsDevelopmentBuild())
        return;
    const QByteArray category = context ? ContextName(*context) : QByteArray("default");
    const QMessageLogger logger(nullptr, 0, nullptr, category.constData());
    switch (type) {
    case QtInfoMsg:
        logger.info("%s", qUtf8Printable(text));
        break;
    case QtWarningMsg:
        logger.warning("%s", qUtf8Printable(text));
        break;
    default:
        logger.critical("%s", qUtf8Printable(text));
        break;
    }
}

} // namespace

bool DebugLogger::IsDevelopmentBuild()
{
    // The developer programs use some of the game's code without an application around it.
    const auto* configuration = Container::Exists() ? TryResolve<Configuration>() : nullptr;
    return configuration && configuration->Development;
}

void DebugLogger::Log(const QString& message, const QObject* context)
{
    Write(QtInfoMsg, Prefix + message, context);
}

void DebugLogger::LogWarning(const QString& message, const QObject* context)
{
    Write(QtWarningMsg, Prefix + message, context);
}

void DebugLogger::LogError(const QString& message, const QObject* context)
{
    Write(QtCriticalMsg, Prefix + message, context);
}

void DebugLogger::LogException(const std::exception& exception, const QObject* context)
{
    // Qt's log has no level of its own for exceptions. Each one that reaches here has been caught and the game goes on,
    // so it is a warning, which also keeps it apart from the errors.
    Write(QtWarningMsg, exception.what(), context);
}
