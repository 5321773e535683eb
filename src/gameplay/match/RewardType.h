#pragma once

/// Whether winning a level still pays.
enum class RewardType
{
    New,        ///< It pays.
    Complete,   ///< The level, or the day, is solved already.
    Unavailable ///< This is not the first attempt.
};
