/*
 * Ties each currency's reward type, table number, wallet entry and picture together in one table,
 * which every Goods operation searches. FromTable turns configured numbers into Goods; Credit
 * changes the wallet, while Present only shows the popup, so paying must not be left to it.
 */
#include "screens/shop/Goods.h"

#include "data/levels/CalendarConfig.h"
#include "data/user/UserStorage.h"
#include "framework/popups/UIManager.h"
#include "platform/ui/Sprite.h"
#include "screens/rewards/PopupReward.h"
#include "screens/shop/ShopConfig.h"

namespace {

using TypeItem = ShopConfig::TypeItem;

// The shop's tables and the reward calendar number their kinds alike.
static_assert(static_cast<int>(TypeItem::Coins) == CalendarConfig::CoinsReward &&
              static_cast<int>(TypeItem::Energy) == CalendarConfig::EnergyReward &&
              static_cast<int>(TypeItem::Key) == CalendarConfig::KeyReward &&
              static_cast<int>(TypeItem::Score) == CalendarConfig::ScoreReward);

struct Currency
{
    DailyRewardType Type;
    TypeItem TableType;
    UserStorage::UserBoostType Boost;
    const char* Picture;
};

constexpr Currency Currencies[] = {
    {DailyRewardType::Helper, TypeItem::Energy, UserStorage::UserBoostType::Energy, "pictures/energy.svg"},
    {DailyRewardType::Coins, TypeItem::Coins, UserStorage::UserBoostType::Coins, "pictures/coin.svg"},
    {DailyRewardType::Key, TypeItem::Key, UserStorage::UserBoostType::Key, "pictures/key.svg"},
};

// Only types listed in the table may be asked for; the assert checks this in debug builds.
const Currency& CurrencyOf(DailyRewardType type)
{
    const auto* currency = std::ranges::find(Currencies, type, &Currency::Type);
    Q_ASSERT(currency != std::end(Currencies));
    return *currency;
}

} // namespace

std::optional<Goods> Goods::FromTable(int rewardType, int rewardCount)
{
    // Type 1 with count 50 gives 50 coins. Type 4, the score, has no row here and gives nothing,
    // as does count 0. An unknown number may be cast safely because the enum's underlying type is
    // int, and the search simply misses.
    const auto* currency = std::ranges::find(Currencies, static_cast<TypeItem>(rewardType), &Currency::TableType);
    if (currency == std::end(Currencies) || rewardCount < 1)
        return std::nullopt;
    return Goods{currency->Type, rewardCount};
}

QUrl Goods::Picture() const
{
    return AssetUrl(CurrencyOf(Type).Picture);
}

void Goods::Credit() const
{
    UserStorage::Instance().ModifyBoostType(CurrencyOf(Type).Boost, Count);
}

void Goods::Present() const
{
    UIManager::Instance().CreateNewUIElement<PopupReward>(UiElementType::PopupReward)->Initialized(Type, Count, {});
}
