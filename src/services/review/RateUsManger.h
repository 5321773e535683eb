#pragma once

#include "framework/base/BehaviourHelper.h"

#include <optional>
#include <vector>

/// Invites the player to rate the game when the number of solved levels is one of those in a remote list.
class RateUsManger : public BehaviourHelper, public IInitializable, public SingleInstance<RateUsManger>
{
public:
    void Initialize() override;

    /// `level` is the number of solved levels. With `isDebug` it does not matter, and nothing is reported.
    void ShowRateUs(int level, bool isDebug);

protected:
    void Awake() override;

private:
    void OnRemoteConfigInitializeSignal();
    void RequestReview();

    std::optional<std::vector<int>> _rateConfig;
};
