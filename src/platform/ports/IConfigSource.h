#pragma once

#include "platform/engine/Callback.h"

#include <QHash>

#include <chrono>

/// Tuning values that can be changed from outside, as texts by key.
class IConfigSource
{
public:
    using Values = QHash<QString, QString>;

    struct Settings
    {
        std::chrono::milliseconds FetchTimeout{};
        std::chrono::milliseconds MinimumFetchInterval{};
    };

    virtual ~IConfigSource() = default;
    virtual void SetSettings(const Settings& settings) = 0;
    virtual void SetDefaults(const Values& defaults, Callback<> done) = 0;
    /// `ended` is called whatever the outcome.
    virtual void FetchAndActivate(Callback<> ended) = 0;
    /// The activated values, and the defaults of the keys that have none.
    virtual Values AllValues() const = 0;
};
