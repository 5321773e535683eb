/*
 * Turns two fixed tables, one of tips and one of goals, into localised texts, picture addresses
 * and achievement ids for the desktop, building the localisation keys from the names in the
 * tables.
 */
#include "services/desktop/DesktopContent.h"

#include "platform/ui/Sprite.h"
#include "services/games/GameServiceManager.h"
#include "services/localization/LocalizationManager.h"

namespace {

using enum GameServiceManager::AchievementsType;

struct ChessTip
{
    // Becomes part of the localisation keys: "fork" gives ad_tip_fork_title and ad_tip_fork.
    const char* Name;
    const char* Piece;
};

constexpr ChessTip Tips[] = {
    {"checks", "queen"},   {"back_rank", "rook"},  {"fork", "knight"},       {"escape", "king"},  {"pin", "bishop"},
    {"promotion", "pawn"}, {"sacrifice", "queen"}, {"double_check", "rook"}, {"quiet", "bishop"}, {"stalemate", "king"},
};

struct Goal
{
    GameServiceManager::AchievementsType Type;
    const char* Icon;
    // Above 1, it also makes Achievements use the shared description that contains the number.
    int Steps = 1;
};

// Achievements returns them in this order, which may differ from the enum's because names and ids
// are looked up by type.
constexpr Goal Goals[] = {
    {FirstWin, "pawn"},  {WinMedium, "puzzle"},      {WinHard, "flame"},    {WinFree, "swords"},    {WinOwn, "edit"},
    {Win10, "star", 10}, {Win25, "achievement", 25}, {Win50, "trophy", 50}, {Win100, "crown", 100},
};

} // namespace

QString DesktopContent::Text(const QString& key, const QStringList& values) const
{
    return FillPlaceholders(LocalizationManager::Instance().GetString(key), values);
}

IDesktopContent::Tip DesktopContent::TipAt(int number) const
{
    // The tips repeat in a cycle: with ten of them, 23 gives index 3, the "escape" tip with the
    // king. The number must not be negative, because the remainder keeps its sign.
    const ChessTip& tip = Tips[number % std::ssize(Tips)];
    const QString key = QString("ad_tip_") + tip.Name;
    return {Text(key + "_title"), Text(key), AssetUrl(QString("pieces/classic/w-%1.svg").arg(tip.Piece))};
}

std::vector<IDesktopContent::Achievement> DesktopContent::Achievements() const
{
    std::vector<Achievement> achievements;
    for (const Goal& goal : Goals) {
        const QString key = "achievement_" + GameServiceManager::NameOf(goal.Type);
        // Win25 puts 25 into achievement_wins_desc, while FirstWin, with one step, has its own
        // achievement_FirstWin_desc.
        const QString description =
            goal.Steps > 1 ? Text("achievement_wins_desc", {QString::number(goal.Steps)}) : Text(key + "_desc");
        achievements.push_back({GameServiceManager::IdOf(goal.Type), Text(key), description, goal.Icon, goal.Steps});
    }
    return achievements;
}
