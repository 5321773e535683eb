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
    /// Shows the reward popup, which runs `complete` once: when its icon lands, or when it is cut short.
    void Present(const std::function<void()>& complete) const;

    DailyRewardType Type = DailyRewardType::Helper;
    int Count = 0;
};
