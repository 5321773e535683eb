#pragma once

#include <QString>

/// The version under which a build goes to a store.
struct IPlatformBuildSettings
{
    QString BundleVersion;
    int BundleVersionCode = 0;
};

struct StorePlatformBuildSettings : IPlatformBuildSettings
{};

struct IOSPlatformBuildSettings : IPlatformBuildSettings
{};
