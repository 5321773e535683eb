#pragma once

#include "screens/rewards/DailyRewardType.h"

#include <QUrl>

/// An amount of one currency, as the shop sells it and the daily offer gives it.
struct Goods
{
    /// Of a type number of the shop and calendar tables. Nothing for a type that is no currency, or a count below 1.
    static std::optional<Goods> FromTable(int rewardType, int rewardCount);

    QUrl Picture() const;
    void Credit() const;
    /// Shows the reward popup, whose icon flies to the wallet that has already been paid.
    void Present() const;

    DailyRewardType Type = DailyRewardType::Helper;
    int Count = 0;
};
