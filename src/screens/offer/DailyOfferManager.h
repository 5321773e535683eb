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

    /// The name of a gift's type, as the analytics know it.
    static QString NameOf(DailyRewardType type);

    /// Whether a cycle has been read.
    static bool IsInit() { return !Instance()._dailyConfig.empty(); }

    void Initialize() override;

    /// Never empty; each of its places, from 0, has a gift of that day.
    const std::vector<DailyConfig>& Cycle() const { return _dailyConfig; }
    /// The first gift of that day, or null.
    const DailyConfig* GetRewardConfig(int day) const;
    /// The place of the next gift.
    int GetActiveDay() const;
    bool IsCanShowReward() const;
    /// True at most once a day, and only while a gift waits.
    bool IsCanShowPopupDaily() const;
    /// Until midnight, as "03:15:20".
    QString GetTimeToNextReward() const;

    /// Today's gift has been taken.
    void SetNextReward();

    /// With whether a gift can be taken.
    Event<bool> OnChangeReward;

private:
    void OnRemoteConfigInitializeSignal();
    /// A text that holds no cycle leaves the one before.
    void ReadCycle(const QString& text);

    std::vector<DailyConfig> _dailyConfig;
};
