#pragma once

#include "screens/shop/Goods.h"

#include <nlohmann/json_fwd.hpp>

struct ShopSubConfig;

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

    /// What the offer sells, in the wallet's currency.
    Goods Reward() const;

    TypeItem rewardType = TypeItem::Coins;
    int rewardCount = 0;
    /// Coins, in every offer that is shown.
    TypeItem priceType = TypeItem::Coins;
    int priceCount = 0;
    /// Extra rewards.
    std::vector<ShopSubConfig> shopSubConfig;
    bool bestOffer = false;
};

/// An extra reward of an offer.
struct ShopSubConfig
{
    Goods Reward() const;

    ShopConfig::TypeItem rewardType = ShopConfig::TypeItem::Coins;
    int rewardCount = 0;
};
