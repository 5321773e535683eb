#pragma once

/// One day of the reward calendar. The table comes from outside, so the reward type may be any number.
struct CalendarConfig
{
    static constexpr int NoReward = 0;
    static constexpr int CoinsReward = 1;
    static constexpr int EnergyReward = 2;
    static constexpr int KeyReward = 3;
    static constexpr int ScoreReward = 4;

    int day = 0; ///< Of the month, from 1.
    int rewardType = NoReward;
    int rewardCount = 0;

    bool operator==(const CalendarConfig&) const = default;
};
