/*
 * Runs the rewarded ad cycle with no waiting: the callbacks it uses run inside the call that
 * receives them. Loading copies HasFill into IsLoaded, and showing clears it, so another load must
 * come before CanShowRewarded is true again.
 */
#pragma once

#include "platform/ports/IAdsSdk.h"

/// Ads that end as the test has chosen, the moment they are shown.
class FakeAdsSdk : public IAdsSdk
{
public:
    enum class Ending
    {
        Watched,
        Skipped,
        FailsToOpen
    };

    void Start(const Options&, Callback<> started) override
    {
        IsStarted = true;
        started();
    }

    void LoadRewarded(const Request&, Callback<const QString&> failed) override
    {
        ++Loads;
        IsLoaded = HasFill;
        if (!IsLoaded)
            failed("no fill");
    }

    bool CanShowRewarded() const override { return IsLoaded; }

    void ShowRewarded(Showing showing) override
    {
        IsLoaded = false;
        // Watched gives Earned and then Closed, Skipped gives Closed alone, and FailsToOpen gives
        // Failed without Closed.
        if (NextEnding == Ending::Watched)
            showing.Earned();
        if (NextEnding == Ending::FailsToOpen)
            showing.Failed("broken");
        else
            showing.Closed();
    }

    bool HasFill = true;
    Ending NextEnding = Ending::Watched;
    bool IsStarted = false;
    bool IsLoaded = false;
    int Loads = 0;
};
