#pragma once

/// What a gift or a purchase consists of. The numbers are those of the remote tables.
enum class DailyRewardType
{
    Helper, ///< Credited as energy.
    Coins,
    Key
};
