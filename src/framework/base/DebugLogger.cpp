#include "framework/base/DebugLogger.h"

#include "platform/engine/Container.h"
#include "platform/storage/Configuration.h"

bool DebugLogger::IsDevelopmentBuild()
{
    // The developer programs use some of the game's code without an application around it.
    const auto* configuration = Container::Exists() ? TryResolve<Configuration>() : nullptr;
    return configuration && configuration->Development;
}

void DebugLogger::Log(const QString& message)
{
    if (IsDevelopmentBuild())
        qInfo("%s%s", Prefix, qUtf8Printable(message));
}

void DebugLogger::LogWarning(const QString& message)
{
    if (IsDevelopmentBuild())
        qWarning("%s%s", Prefix, qUtf8Printable(message));
}

void DebugLogger::LogError(const QString& message)
{
    if (IsDevelopmentBuild())
        qCritical("%s%s", Prefix, qUtf8Printable(message));
}

void DebugLogger::LogException(const std::exception& exception)
{
    if (IsDevelopmentBuild())
        qWarning("%s", exception.what());
}
