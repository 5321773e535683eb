#pragma once

#include "platform/engine/Callback.h"

#include <QHash>
#include <QList>
#include <QVariant>

#include <chrono>

/// Tuning values that can be changed from outside, as texts by key.
class IConfigSource
{
public:
    using Values = QHash<QString, QString>;
    /// In their order, each a bool, an int or a text.
    using Defaults = QList<std::pair<QString, QVariant>>;

    struct Settings
    {
        std::chrono::milliseconds FetchTimeout{};
        std::chrono::milliseconds MinimumFetchInterval{};
    };

    virtual ~IConfigSource() = default;
    virtual void SetSettings(const Settings& settings) = 0;
    virtual void SetDefaults(const Defaults& defaults, Callback<> done) = 0;
    /// `ended` is called whatever the outcome.
    virtual void FetchAndActivate(Callback<> ended) = 0;
    /// The activated values, and the defaults of the keys that have none, as their text.
    virtual Values AllValues() const = 0;

    /// A default as a value reads: "True" or "False", the digits of a number, or the text itself.
    static QString TextOf(const QVariant& value)
    {
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? "True" : "False";
        return value.toString();
    }
};
