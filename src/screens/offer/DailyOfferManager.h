#pragma once

#include "framework/base/BehaviourHelper.h"
#include "screens/shop/Goods.h"

/// The cycle of gifts of which the player may take one a day, for watching an ad.
class DailyOfferManager : public BehaviourHelper, public IInitializable, public SingleInstance<DailyOfferManager>
{
public:
    struct DailyConfig
    {
        /// The place in the cycle, from 0.
        int Day = 0;
        Goods Gift;
    };

    /// Whether a cycle has been read.
    static bool IsInit() { return !Instance()._dailyConfig.empty(); }

    void Initialize() override;

    /// Never empty, and without gaps in its days.
    const std::vector<DailyConfig>& Cycle() const { return _dailyConfig; }
    /// Null for a place outside the cycle.
    const DailyConfig* GetRewardConfig(int day) const;
    /// The place of the next gift.
    int GetActiveDay() const;
    bool IsCanShowReward() const;
    /// True at most once a day, and only while a gift waits.
    bool IsCanShowPopupDaily() const;
    /// Until midnight, as "03:15:20".
    QString GetTimeToNextReward() const;

    /// Shows an ad, and pays today's gift if it is watched. `onAnswer` runs when the ad shows and when it has ended.
    void Claim(const Callback<>& onAnswer);
    void SetNextReward();

    /// With whether a gift can be taken.
    Event<bool> OnChangeReward;

private:
    void OnRemoteConfigInitializeSignal();
    void ReadCycle(const QString& text);
    void OnAdClosed(const DailyConfig& gift);
    void Pay(const DailyConfig& gift);

    std::vector<DailyConfig> _dailyConfig;
    bool _isNeedReward = false;
};
