#include "screens/shop/ShopConfig.h"

#include "services/config/LenientJson.h"

using LenientJson::IntMember;

namespace {

std::optional<Goods> GoodsOf(const nlohmann::json& entry)
{
    return Goods::FromTable(IntMember(entry, "rewardType"), IntMember(entry, "rewardCount"));
}

} // namespace

std::vector<ShopConfig> ShopConfig::ListFrom(const nlohmann::json& table)
{
    std::vector<ShopConfig> offers;
    for (const nlohmann::json& entry : table) {
        const std::optional<Goods> reward = GoodsOf(entry);
        const int price = LenientJson::ToInt(LenientJson::Member(entry, "priceCount")).value_or(-1);
        if (!reward || price < 0 || IntMember(entry, "priceType") != static_cast<int>(TypeItem::Coins))
            continue;

        ShopConfig offer{.reward = *reward, .priceCount = price, .bestOffer = IntMember(entry, "bestOffer") > 0};
        for (const nlohmann::json& extra : LenientJson::Member(entry, "shopSubConfig")) {
            if (const std::optional<Goods> goods = GoodsOf(extra))
                offer.shopSubConfig.push_back(*goods);
        }
        offers.push_back(std::move(offer));
    }
    return offers;
}
