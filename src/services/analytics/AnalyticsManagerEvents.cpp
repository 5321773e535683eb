/*
 * Maps each action of the player to an event name and its parameters, and hands both to SendEvent,
 * which adds the common values. Most methods are a single call; the exceptions derive names from
 * enumerations, send more than one event, or remember what was already reported. The names are
 * sent exactly as written here, so changing one starts a separate event in the reports. A null
 * text argument is logged as an error and left out by SendEvent, while the event itself still goes
 * out.
 */
#include "data/progress/LevelsStorage.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/PreferencesWrapper.h"
#include "platform/ports/IAnalytics.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int MilestoneStep = 10;
constexpr int LastMilestone = 200;

// Compared for equality with the number of open levels, so a count between two entries, such as 4,
// reports nothing.
constexpr std::pair<int, const char*> SolvedMilestones[] = {
    {1, "level_complete_1th"}, {2, "level_complete_2nd"},   {3, "level_complete_3rd"},
    {5, "level_complete_5th"}, {10, "level_complete_10th"},
};

// Events that use this carry the session number twice: as "session" and as the "session_number"
// that SendEvent adds.
AnalyticsManager::Parameter Session()
{
    return {"session", AppSettings::SessionId()};
}

QString NameOf(LevelTargetEnum type)
{
    // Indexed by the enumeration's value, so a new level type needs its name at the same position;
    // `at` throws for a value past the end.
    constexpr std::array Names{"Undefined", "Free", "OtherLight", "OtherMedium", "OtherHard", "Custom", "Daily"};
    return Names.at(static_cast<std::size_t>(type));
}

QString SuffixOf(UserStorage::UserBoostType type)
{
    constexpr std::array Suffixes{"energy", "coins", "key"};
    // A negative value turns into a huge unsigned one, so the single check below catches both
    // ends.
    const auto index = static_cast<std::size_t>(type);
    if (index >= Suffixes.size())
        throw std::out_of_range("type");
    return Suffixes[index];
}

} // namespace

void AnalyticsManager::StartInitApp()
{
    SendEvent("init_app_start");
}

void AnalyticsManager::InitAppStep(const QString& stepEvent, const QString& time)
{
    // The time is a text here but a whole number in FinishInitApp, under the same parameter name.
    SendEvent(stepEvent, {{"time", time}});
}

void AnalyticsManager::FinishInitApp(int seconds)
{
    SendEvent("init_app_finish", {{"time", seconds}});
}

void AnalyticsManager::SessionCountEvent(int stepSession)
{
    // The milestone must lie below the session: 10 reports nothing and 11 reports
    // session_count_10. Session 25 on an installation with nothing reported yet sends both 10 and
    // 20. Nothing beyond 200 is reported.
    for (int count = MilestoneStep; count <= LastMilestone && count < stepSession; count += MilestoneStep) {
        const QString name = "session_count_" + QString::number(count);
        if (PreferencesWrapper::Exists(name))
            continue;
        // Only the presence of the key is tested. It is written before sending and regardless of
        // whether SendEvent passes the event on, so each milestone is tried once.
        PreferencesWrapper::SetString(name, "");
        SendEvent(name);
    }
}

void AnalyticsManager::IDFAAllow()
{
    SendEvent("att_allow");
}

void AnalyticsManager::OpenScene(const QString& sceneName)
{
    SendEvent("open_scene", {{"scene", sceneName}});
}

void AnalyticsManager::StartMenu()
{
    SendEvent("start_menu");
}

void AnalyticsManager::StartRules()
{
    SendEvent("start_rules");
}

void AnalyticsManager::GroupButtonRiddleScene()
{
    SendEvent("facebook_btn_scene");
}

void AnalyticsManager::OnClickMenuButton(const QString& page, const QString& subPage)
{
    SendEvent("menu_btn_click", {{"page", page}, {"sub_page", subPage}});
}

void AnalyticsManager::SendOpenLevelEvent(bool isNewLevel)
{
    // The level's novelty is in the event name, not in a parameter, so the two are counted apart.
    SendEvent(isNewLevel ? "open_new_level" : "open_old_level", {Session()});
}

void AnalyticsManager::ShowPopup(UiElementType type)
{
    // The popup type becomes part of the name, with no separator, so each type is an event of its
    // own.
    SendEvent("open_popup" + ToString(type));
}

void AnalyticsManager::ClosePopup(UiElementType type)
{
    SendEvent("close_popup" + ToString(type));
}

void AnalyticsManager::ShowRate(int level)
{
    SendEvent("show_rate_us", {{"level", level}});
}

void AnalyticsManager::StartGame(LevelTargetEnum typeGame, int levelid, int levelNumber, bool isCustom,
                                 const QString& fen)
{
    // For a level whose LevelNumber is 4, level_id is 4 here but 5 in finish_game, by the header's
    // rule for the two arguments.
    SendEvent("start_game", {{"type", NameOf(typeGame)},
                             {"level_num", levelNumber},
                             {"level_id", levelid},
                             {"is_custom", isCustom},
                             {"fen", fen},
                             Session()});
}

void AnalyticsManager::LevelComplete(LevelTargetEnum typeGame, int levelid, int levelNumber, bool isWin,
                                     const QString& time, int boostUsedCount, bool isCustom)
{
    SendEvent("finish_game", {{"type", NameOf(typeGame)},
                              {"level_num", levelNumber},
                              {"level_id", levelid},
                              {"isWin", isWin},
                              {"session_time", time},
                              {"boost_used_count", boostUsedCount},
                              {"is_custom", isCustom},
                              Session()});

    // The count is read from the storage, not from the arguments, so this match must already be
    // recorded there for its milestone to go out with it. Reaching 5 open levels sends
    // level_complete_5th after finish_game.
    for (const auto& [count, name] : SolvedMilestones) {
        if (count == LevelsStorage::Instance().GetCountOpenLevels())
            SendEvent(name);
    }
}

void AnalyticsManager::PostScore(int score, int level)
{
    // The name comes from the analytics port, which defines it for all its users.
    SendEvent(IAnalytics::PostScoreEvent, {{"score", score}, {"level_num", level}});
}

void AnalyticsManager::MoveBack(const LevelData& levelData)
{
    // The type and number of the level go under other parameter names than in start_game, where
    // they are "type" and "level_num".
    SendEvent("move_back", {{"level_type", NameOf(levelData.LevelType)},
                            {"level_number", levelData.CurrentLevelNumber},
                            {"is_custom", levelData.IsCustom}});
}

void AnalyticsManager::UsedBooster()
{
    // Reads the energy at the moment of the call, so before payment the unit about to be spent is
    // still included.
    SendEvent("used_booster", {{"booster_left", UserStorage::Instance().Energy()}});
}

void AnalyticsManager::OnClickSubMenu()
{
    SendEvent("game_btn_click_sub_menu");
}

void AnalyticsManager::OnClickBtnReStep(bool state)
{
    SendEvent("game_btn_click_restep", {{"state", state}});
}

void AnalyticsManager::OnClickBoosterUsed()
{
    SendEvent("game_btn_click_booster_used");
}

void AnalyticsManager::OnClickShareGame()
{
    SendEvent("game_btn_click_share_game");
}

void AnalyticsManager::ChangeViewGameScene(bool instanceIs3DType)
{
    SendEvent("game_change_view", {{"instance_is_3d_type", instanceIs3DType}});
}

void AnalyticsManager::UseThemesPremiumGame(bool result, int price)
{
    // Each attempt gives two events: one with the result as a parameter, and one with it in the
    // name. A failed purchase at 100 sends game_themes_buy with result 0, then
    // game_themes_buy_fail, both with price 100.
    SendEvent("game_themes_buy", {{"result", result}, {"price", price}});
    SendEvent(result ? "game_themes_buy_success" : "game_themes_buy_fail", {{"price", price}});
}

void AnalyticsManager::UseThemesPremiumSetting(bool result)
{
    SendEvent("settings_themes_premium", {{"result", result}});
}

void AnalyticsManager::TryExchangeShopCoins(int price)
{
    // The price serves as the label of the offer and is sent as text: 500 becomes "500".
    // ExchangeShopCoins uses the same form, so an attempt can be matched with its result.
    SendEvent("try_exchange_shop_coins", {{"type", QString::number(price)}});
}

void AnalyticsManager::ExchangeShopCoins(int price, bool result)
{
    SendEvent("exchange_shop_coins", {{"type", QString::number(price)}, {"result", result}});
}

void AnalyticsManager::ShopButtonRiddleScene(UserStorage::UserBoostType type)
{
    // Coins gives shop_btn_menu_coins. An unknown type throws while the name is being built,
    // before anything is sent.
    SendEvent("shop_btn_menu_" + SuffixOf(type));
}

void AnalyticsManager::ShopButtonGameScene(UserStorage::UserBoostType type)
{
    // The same suffixes as for the menu, under another prefix, keep the two places apart.
    SendEvent("shop_btn_game_" + SuffixOf(type));
}

void AnalyticsManager::UnlockByVideo()
{
    SendEvent("unlock_level_video");
}

void AnalyticsManager::RewardX2Command()
{
    SendEvent("reward_x2_btn_click");
}

void AnalyticsManager::DailyOfferGetReward(const QString& typeReward)
{
    SendEvent("daily_get_reward", {{"type", typeReward}});
}

void AnalyticsManager::DailyReward(int day, int count, const QString& type)
{
    // Both numbers are sent as whole numbers, and `type` tells what `count` refers to.
    SendEvent("daily_reward_complete", {{"day", day}, {"count", count}, {"type", type}});
}

void AnalyticsManager::OnClickDailyOffer()
{
    SendEvent("daily_offer_click_user");
}

void AnalyticsManager::OnClickRewardBtnActive()
{
    SendEvent("daily_reward_btn_active");
}

void AnalyticsManager::OnClickRewardBtnComplete()
{
    SendEvent("daily_reward_btn_complete");
}

void AnalyticsManager::OnClickRewardBtnLock()
{
    SendEvent("daily_reward_btn_lock");
}

void AnalyticsManager::Login()
{
    SendEvent("login", {Session()});
}

void AnalyticsManager::GamesPermissionAction(const QString& result)
{
    SendEvent("google_play_permission_action", {{"action", result}});
}

void AnalyticsManager::StartStatistics()
{
    SendEvent("start_statictics");
}

void AnalyticsManager::GetAchievements(const QString& type)
{
    SendEvent("user_get_achievements", {{"type", type}});
}

void AnalyticsManager::PopupShowBackupButton(const QString& button)
{
    SendEvent("popup_show_backup_button", {{"button", button}});
}
