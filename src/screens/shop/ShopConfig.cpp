/*
 * Reads the shop's offers out of remote JSON and drops unusable entries one by one, so a bad entry
 * does not cost the rest of the list.
 */
#include "screens/shop/ShopConfig.h"

#include "services/config/LenientJson.h"

using LenientJson::IntMember;

namespace {

/// Only a currency, and at least one of it, is kept.
template <class Config>
std::optional<Config> RewardOf(const nlohmann::json& entry)
{
    const int type = IntMember(entry, "rewardType");
    const int count = IntMember(entry, "rewardCount");
    // Used purely as a test; the raw numbers are stored, and Reward converts them again later.
    if (!Goods::FromTable(type, count))
        return std::nullopt;
    Config config;
    config.rewardType = static_cast<ShopConfig::TypeItem>(type);
    config.rewardCount = count;
    return config;
}

} // namespace

std::vector<ShopConfig> ShopConfig::ListFrom(const nlohmann::json& table)
{
    std::vector<ShopConfig> offers;
    for (const nlohmann::json& entry : table) {
        std::optional<ShopConfig> offer = RewardOf<ShopConfig>(entry);
        // A missing or unreadable price becomes -1 and drops the offer, while a real 0 is kept as
        // a free one.
        const int price = LenientJson::ToInt(LenientJson::Member(entry, "priceCount")).value_or(-1);
        const auto priceType = static_cast<TypeItem>(IntMember(entry, "priceType"));
        if (!offer || price < 0 || priceType != TypeItem::Coins)
            continue;

        offer->priceType = priceType;
        offer->priceCount = price;
        offer->bestOffer = IntMember(entry, "bestOffer") > 0;
        for (const nlohmann::json& extra : LenientJson::Member(entry, "shopSubConfig")) {
            // A faulty extra is left out, but its offer stays.
            if (const std::optional<ShopSubConfig> goods = RewardOf<ShopSubConfig>(extra))
                offer->shopSubConfig.push_back(*goods);
        }
        offers.push_back(std::move(*offer));
    }
    return offers;
}

Goods ShopConfig::Reward() const
{
    // Relies on the check made by ListFrom. A default-made config has count 0, yields no Goods and
    // must not be asked.
    return *Goods::FromTable(static_cast<int>(rewardType), rewardCount);
}

Goods ShopSubConfig::Reward() const
{
    return *Goods::FromTable(static_cast<int>(rewardType), rewardCount);
}
