#pragma once

#include "screens/shop/Goods.h"

#include <nlohmann/json_fwd.hpp>

/// One offer of the shop.
struct ShopConfig
{
    /// The kinds of reward and price in the shop's tables.
    enum class TypeItem
    {
        Coins = 1,
        Energy = 2,
        Key = 3,
        Score = 4,
    };

    /// The offers of a remote table, without those that do not sell a currency for coins.
    static std::vector<ShopConfig> ListFrom(const nlohmann::json& table);

    Goods reward;
    int priceCount = 0;
    /// Extra rewards.
    std::vector<Goods> shopSubConfig;
    bool bestOffer = false;
};
