#pragma once

#include "platform/engine/Callback.h"

/// Rewarded ads, one loaded at a time. Every answer comes on the main thread.
class IAdsSdk
{
public:
    struct Options
    {
        bool PausesApplication = false;
    };

    struct Request
    {
        QString AdUnit;
        QString Keyword;
    };

    /// A showing ends with either Closed, which Earned may precede, or Failed.
    struct Showing
    {
        Callback<> Earned;
        Callback<> Closed;
        Callback<const QString&> Failed;
    };

    virtual ~IAdsSdk() = default;
    virtual void Start(const Options& options, Callback<> started) = 0;
    /// Discards the ad that is loaded, and loads another.
    virtual void LoadRewarded(const Request& request, Callback<const QString&> failed) = 0;
    virtual bool CanShowRewarded() const = 0;
    virtual void ShowRewarded(Showing showing) = 0;
};
