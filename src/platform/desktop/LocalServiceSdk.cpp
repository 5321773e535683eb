/*
 * Reports the services as available without checking anything, and hands the answer to Later
 * instead of calling it directly.
 */
#include "platform/desktop/LocalServiceSdk.h"

#include "platform/desktop/Later.h"

void LocalServiceSdk::CheckAndFixDependencies(Callback<const DependencyStatus&> answer)
{
    if (_logLevel == LogLevel::Info)
        qInfo("Analytics and crash reports stay in the data folder");
    Later(this, [answer] { answer({.IsAvailable = true, .Name = "Available"}); });
}
