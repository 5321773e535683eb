#pragma once

#include "data/user/UserStorage.h"

#include <ostream>

/// The three balances at one moment, or the difference between two moments.
struct Wallet
{
    int Energy = 0;
    int Keys = 0;
    int Coins = 0;

    static Wallet Now()
    {
        const UserStorage& user = UserStorage::Instance();
        return {user.Energy(), user.KeyCount(), user.Coins()};
    }

    /// What has been added since this moment.
    Wallet Gained() const
    {
        const Wallet now = Now();
        return {now.Energy - Energy, now.Keys - Keys, now.Coins - Coins};
    }

    bool operator==(const Wallet&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Wallet& wallet)
    {
        return out << wallet.Energy << " energy, " << wallet.Keys << " keys, " << wallet.Coins << " coins";
    }
};
