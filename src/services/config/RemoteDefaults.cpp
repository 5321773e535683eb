/*
 * Builds the list of built-in values as pairs of key and value. Plain settings stand in the list
 * as they are, while the shop and the two reward calendars are typed arrays that ShopText and
 * CalendarText turn into JSON text, both through MembersOf. The calendar texts are read back by
 * RemoteConfig, so their member names must match the ones its from_json looks up.
 */
#include "services/config/RemoteDefaults.h"

#include "data/levels/CalendarConfig.h"

namespace {

// These codes go into the JSON as rewardType, and the one for coins as priceType too.
constexpr int Coins = CalendarConfig::CoinsReward;
constexpr int Energy = CalendarConfig::EnergyReward;
constexpr int Keys = CalendarConfig::KeyReward;
constexpr int Score = CalendarConfig::ScoreReward;

struct Reward
{
    int Type;
    int Count;
};

struct Offer
{
    Reward Goods;
    // In coins, since ShopText writes Coins as the priceType of each offer.
    int Price;
    bool IsBest = false;
};

constexpr Offer ShopOffers[] = {
    {{Keys, 5}, 50},   {{Keys, 12}, 100, true}, {{Keys, 25}, 200},
    {{Energy, 5}, 25}, {{Energy, 12}, 50},      {{Energy, 15}, 100, true},
};

// The position is the day: the third entry, two keys, belongs to day 3. There are 31 entries,
// enough for the longest month; inserting one shifts each later day.
constexpr Reward EvenMonths[] = {
    {Score, 100}, {Energy, 1}, {Keys, 2},   {Score, 120}, {Score, 150}, {Coins, 5},   {Score, 100}, {Coins, 6},
    {Score, 150}, {Energy, 3}, {Keys, 3},   {Score, 120}, {Score, 200}, {Coins, 8},   {Keys, 3},    {Coins, 10},
    {Score, 100}, {Keys, 1},   {Coins, 5},  {Energy, 1},  {Keys, 1},    {Score, 110}, {Energy, 1},  {Score, 150},
    {Score, 120}, {Energy, 1}, {Energy, 2}, {Coins, 5},   {Score, 160}, {Coins, 3},   {Score, 180},
};

constexpr Reward OddMonths[] = {
    {Coins, 5}, {Score, 150}, {Energy, 1}, {Keys, 1},    {Coins, 8},   {Score, 130}, {Score, 100}, {Energy, 2},
    {Coins, 7}, {Keys, 1},    {Energy, 3}, {Coins, 10},  {Coins, 3},   {Score, 170}, {Energy, 3},  {Score, 100},
    {Coins, 4}, {Energy, 2},  {Coins, 6},  {Keys, 2},    {Coins, 1},   {Coins, 5},   {Score, 200}, {Score, 120},
    {Coins, 3}, {Keys, 5},    {Energy, 1}, {Score, 110}, {Score, 140}, {Coins, 5},   {Energy, 2},
};

QString MembersOf(Reward reward)
{
    // No braces, because both callers set these members inside a larger object.
    return QString(R"("rewardType":%1,"rewardCount":%2)").arg(reward.Type).arg(reward.Count);
}

QString ShopText()
{
    QStringList offers;
    for (const Offer& offer : ShopOffers) {
        // The first arg call fills %1 and %2 together, the next two fill %3 and %4. The bestOffer
        // text brings its own comma, so the JSON stays valid when it is left out.
        offers += QString(R"({%1%2,"priceType":%3,"priceCount":%4,"shopSubConfig":null})")
                      .arg(offer.IsBest ? R"("bestOffer":1,)" : "", MembersOf(offer.Goods))
                      .arg(Coins)
                      .arg(offer.Price);
    }
    return '[' + offers.join(',') + ']';
}

QString CalendarText(std::span<const Reward> rewards)
{
    QStringList days;
    // The size is read before the append, so the first reward gets day 1 and the last of 31 gets
    // day 31.
    for (const Reward reward : rewards)
        days += QString(R"({"day":%1,%2})").arg(days.size() + 1).arg(MembersOf(reward));
    return '[' + days.join(',') + ']';
}

} // namespace

IConfigSource::Defaults RemoteDefaults()
{
    // The calendar keys end in what month % 2 yields in RemoteConfig::GetCalendar, so the two must
    // change together. Some of the texts leave names unquoted, which LenientJson accepts and a
    // strict parser refuses.
    return {
        {"_enable_ads", true},
        {"app_open", false},
        {"gamescreen_exit", false},
        {"end_level", false},
        {"preview", false},
        {"_delay_show_inter", 180},
        {"energy_restore_seconds", 3600},
        {"_delay_show_rateus", "{level:[5, 15 ,25]}"},
        {"ads_on_inter", true},
        {"ads_on_banners", true},
        {"ad_inter_placements_off", ""},
        {"ad_current_inter_attempt", 3},
        {"popup_show_backup", 2},
        {"default_hint_count", 15},
        {"start_coin_count", 50},
        {"start_key_count", 3},
        {"_helper_boost_10", 10},
        {"_max_chess_strength", 3},
        {"_start_banner_level", 3},
        {"add_new_level_count", 2},
        {"_enable_default_lockit", R"(["ru_RU","uk_UA","kk_KZ","pl"])"},
        {"_daily_offer_config",
         "[{day:0, count:1, type:0},{day:1, count:2, type:0},{day:2, count:3, type:0},{day:3, count:5, type:0}]]"},
        {"_reward_level_config", "[{count:1, type:2},{count:2, type:3},{count:3, type:1}]"},
        {"_shop_other_config", ShopText()},
        {"_price_coin_unlock", 50},
        {"_price_theme_unlock", 50},
        {"_price_key_unlock", 5},
        {"_price_energy_unlock", 3},
        {"_start_inter_session", 1},
        {"_enable_cloud", false},
        {"show_daily_offer_session", 2},
        {"calendar_config_0", CalendarText(EvenMonths)},
        {"calendar_config_1", CalendarText(OddMonths)},
    };
}
