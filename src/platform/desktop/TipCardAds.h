#pragma once

#include "platform/engine/Routine.h"
#include "platform/ports/IAdsSdk.h"

class OverlayScreen;

/// The desktop's rewarded ad: a card with a tip that closes by itself after five seconds. Closing it sooner earns
/// nothing. No card is served before Start.
class TipCardAds : public QObject, public IAdsSdk
{
public:
    static constexpr int CardSeconds = 5;

    void Start(const Options& options, Callback<> started) override;
    void LoadRewarded(const Request& request, Callback<const QString&> failed) override;
    bool CanShowRewarded() const override { return _isLoaded; }
    void ShowRewarded(Showing showing) override;

private:
    static Routine CountDown(OverlayScreen* card, Callback<> earned);

    int _nextTip = 0;
    bool _isStarted = false;
    bool _isLoaded = false;
};
