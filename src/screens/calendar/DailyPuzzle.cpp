/*
 * Turns a date into a playable level and a month into the rewards its days pay. Play is the way
 * into a game: it checks that the puzzle list covers the date, builds the level and navigates to
 * it, or explains the damaged list in a dialog. Rewards come from the remote calendar table and
 * are reduced to a picture and a text, where an empty picture means that there is nothing to show.
 */
#include "screens/calendar/DailyPuzzle.h"

#include "data/files/AppPath.h"
#include "data/levels/LevelManager.h"
#include "framework/constants/Helpers.h"
#include "framework/navigation/NavigationService.h"
#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "platform/ui/Sprite.h"
#include "screens/shop/Goods.h"
#include "services/config/RemoteConfig.h"
#include "services/localization/LocalizationManager.h"

namespace {

constexpr int Strength = 3;
constexpr int ScoredMoves = 5;

QUrl PictureOf(const CalendarConfig& day)
{
    // Goods are tried first; a row that is none of them can still be a score reward. The rest, a
    // score of 0 included, gets an empty URL, by which RewardsOf drops the day.
    if (const std::optional<Goods> goods = Goods::FromTable(day.rewardType, day.rewardCount))
        return goods->Picture();
    return day.rewardType == CalendarConfig::ScoreReward && day.rewardCount > 0 ? AssetUrl("pictures/score.svg")
                                                                                : QUrl();
}

/// The list of daily puzzles is damaged or missing, and only a new copy of the game brings it back. The rest plays on.
void ShowUnreadable()
{
    const LocalizationManager& texts = LocalizationManager::Instance();
    auto* dialog = UIManager::Instance().CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
    dialog->Initilized(texts.Format("daily_damaged_text", AppPath::ShownShippedFile(AppPath::DailyFile())),
                       texts.GetString("daily_damaged_title"), texts.GetString("ok"), {},
                       {dialog, &PopupDialog::ClosePopup}, {}, false);
}

} // namespace

LevelData DailyPuzzle::LevelOf(QDate date)
{
    // The position is looked up without a check, so a caller has to ask Covers first, as Play
    // does. The player's colour is derived from this same position.
    const QString fen = LevelManager::Instance().DailyData.GetDailyLevel(date);
    return {.LevelNumber = date.dayOfYear() + date.year(),
            .PlayerMove = ScoredMoves,
            .PieceColor = static_cast<int>(Helpers::GetColorFirstMove(fen)),
            .ChessChessStrength = Strength,
            .LevelType = LevelTargetEnum::Daily,
            .TimeType = TimeType::UnLimit,
            .FEN = fen};
}

void DailyPuzzle::Play(QDate date)
{
    if (!LevelManager::Instance().DailyData.Covers(date))
        return ShowUnreadable();
    Resolve<NavigationService>().Navigate(GameNavigationArgs(GameConfig(LevelOf(date), false)));
}

QMap<int, DailyPuzzle::Reward> DailyPuzzle::RewardsOf(int month)
{
    // Backwards, since the first entry of a day is the one that counts.
    QMap<int, Reward> rewards;
    std::vector<CalendarConfig> table = RemoteConfig::Instance().GetCalendar(month);
    std::ranges::reverse(table);
    for (const CalendarConfig& day : table)
        rewards[day.day] = {PictureOf(day), '+' + QString::number(day.rewardCount)};
    // Dropped only after the table is merged: if day 5 has an unknown reward first and a known one
    // second, the first still counts and the day is left out. Filtering inside the loop would let
    // the second one through.
    rewards.removeIf([](const auto& entry) { return entry.value().Picture.isEmpty(); });
    return rewards;
}
