#pragma once

#include "platform/engine/Component.h"

enum class RewardedPlacement
{
    None,
    Open_level,
    Win_rewardX2,
    Daily_offer
};

/// Serves rewarded ads. It starts the ads SDK once the remote configuration is complete and the player has consented.
class AdsManager : public Component, public IInitializable, public SingleInstance<AdsManager>
{
public:
    /// The ads SDK has been started.
    static bool IsInited() { return Instance()._isInited; }
    static bool IsConceptAccept() { return Instance()._isConceptAccept; }
    /// An ad has been shown in this run.
    static bool HideApplicationByAds() { return Instance()._hideApplicationByAds; }
    /// The player's answer, for ads and for analytics alike.
    static void SetConsentState(bool state);

    void Initialize() override;

    /// `showCallback` runs when an ad is about to show, and `rewardCallback` when the reward is due: the ad was
    /// watched, or none came in time. Every request ends with `closeCallback`, once; offline it does so before this
    /// returns.
    void ShowRewardedIfExistsOrWaitIt(RewardedPlacement placement, Callback<> showCallback, Callback<> rewardCallback,
                                      Callback<> closeCallback);

    bool HasRewarded() const;
    /// Rewarded ads are switched on together with the SDK.
    bool IsRewardEnabled() const { return _isRewardEnabled && _isInited; }

private:
    /// The SDK cannot be stopped again, so it is asked for nothing more.
    bool IsConsentWithdrawn() const { return _isInited && !_isConceptAccept; }
    Routine InitRoutine();
    Routine RequestRewarded(Callback<> showCallback, Callback<> rewardCallback, Callback<> closeCallback);
    void ShowRewarded(const Callback<>& rewardCallback, const Callback<>& closeCallback);
    void LoadRewarded();
    /// Runs the callback in the next frame, outside the SDK's own event.
    void Enqueue(const Callback<>& callback);

    bool _isInited = false;
    bool _isConceptAccept = false;
    bool _hideApplicationByAds = false;
    bool _isRewardEnabled = false;
    bool _rewardByTimeoutThisSession = false;
};
