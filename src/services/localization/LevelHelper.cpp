/*
 * Puts together the lines about a level from text keys and numbers. Text asks LocalizationManager
 * on each call, so the lines follow a change of language and nothing has to be refreshed here.
 * Titles and explanations come from the Controls table, while limits and remaining time come from
 * switches over the same TimeType. A new time control therefore needs a row in the table and a
 * case in both switches.
 */
#include "services/localization/LevelHelper.h"

#include "data/progress/LevelProgress.h"
#include "services/localization/LocalizationManager.h"

using enum TimeType;

namespace {

// The text keys of one time control. A null SubTitle makes GetSubTitleCustomGame fall back on the
// title.
struct ControlKeys
{
    TimeType Type;
    const char* Title;
    const char* Info;
    const char* SubTitle = nullptr;
};

// The titles of the limits for a game and for a move go by the keys of their neighbours, as the language files have it.
constexpr ControlKeys Controls[] = {
    {LimitTimeAllGame, "TimeType_LimitTimeAllGame", "InfoCustomGame_LimitTimeAllGame"},
    {LimitTimeGame, "TimeType_LimitTimeAllGame", "InfoCustomGame_LimitTimeGame"},
    {LimitTimeMove, "TimeType_LimitTimeGame", "InfoCustomGame_LimitTimeMove"},
    {DelayedControl, "TimeType_DelayedControl", "InfoCustomGame_DelayedControl", "TimeType_DelayedControl_full"},
    {BronsteinControl, "TimeType_BronsteinControl", "InfoCustomGame_BronsteinControl"},
    {FisherControl, "TimeType_FisherControl", "InfoCustomGame_FisherControl"},
    {LimitCountMove, "TimeType_LimitCountMove", "InfoCustomGame_LimitCountMove", "TimeType_LimitCountMove_full"},
    {UnLimit, "TimeType_UnLimit", "InfoCustomGame_UnLimit"},
};

// Null for a type without a row, so callers must test the result before they use it.
const ControlKeys* KeysOf(TimeType type)
{
    const auto* keys = std::ranges::find(Controls, type, &ControlKeys::Type);
    return keys == std::end(Controls) ? nullptr : keys;
}

QString Text(const char* key)
{
    return LocalizationManager::Instance().GetString(key);
}

// 75 gives "01:15". Negative seconds count as 0, since QTime would wrap -1 round to the end of the
// day and show "59:59".
QString Clock(int seconds)
{
    return QTime(0, 0).addSecs(std::max(seconds, 0)).toString("mm:ss");
}

// 2 and more take the first key, 1 and 0 the second.
QString Moves(int count)
{
    return QString::number(count) + ' ' + Text(count > 1 ? "SetPlayerTime_moves" : "SetPlayerTime_moves_1");
}

QString YouHave()
{
    return Text("SetPlayerProgressTime_You_have") + ' ';
}

} // namespace

QString LevelHelper::GetShortTitleCustomGame(TimeType type) const
{
    const ControlKeys* keys = KeysOf(type);
    return keys ? Text(keys->Title) : "";
}

QString LevelHelper::GetShortTitleCustomGame(const LevelData& level) const
{
    // The kind of level goes before its time control: a free level with a limit per move is still
    // titled as free.
    if (level.LevelType == LevelTargetEnum::Custom)
        return Text("riddles_title_custom");
    if (level.LevelType == LevelTargetEnum::Free)
        return Text("riddles_title_free");
    return GetShortTitleCustomGame(level.TimeType);
}

QString LevelHelper::GetSubTitleCustomGame(TimeType type) const
{
    const ControlKeys* keys = KeysOf(type);
    if (!keys)
        return "";
    // DelayedControl has a subtitle of its own, while FisherControl shows its title followed by
    // three dots.
    return keys->SubTitle ? Text(keys->SubTitle) : Text(keys->Title) + "...";
}

QString LevelHelper::GetSubTitleCustomGame(const LevelData& level) const
{
    return GetSubTitleCustomGame(level.TimeType);
}

QString LevelHelper::GetInfoCustomGame(TimeType type) const
{
    const ControlKeys* keys = KeysOf(type);
    return keys ? Text(keys->Info) : "";
}

QString LevelHelper::SetPlayerTime(const LevelData& level) const
{
    if (level.LevelType == LevelTargetEnum::Free)
        return Text("riddles_desc_free");

    switch (level.TimeType) {
    case LimitTimeAllGame:
        return Text("SetPlayerTime_LimitTimeAllGame");
    // These four share one line, which names only the time for the game: a TimeToGame of 300 shows
    // as "05:00".
    case LimitTimeGame:
    case DelayedControl:
    case BronsteinControl:
    case FisherControl:
        return Text("SetPlayerTime_LimitTimeGame") + ' ' + Clock(level.TimeToGame);
    case LimitTimeMove:
        return Text("SetPlayerTime_LimitTimeMove") + ' ' + Clock(level.TimeToStep);
    case LimitCountMove:
        return YouHave() + Moves(level.PlayerMove);
    case UnLimit:
        return Text("SetPlayerTime_UnLimit");
    }
    // Reached by a value that matches no case. The switch has no default label, so compilers can
    // warn when a new control is left out.
    return Text("SetPlayerTime_default");
}

QString LevelHelper::SetPlayerTimeWinLose(const LevelData& level) const
{
    if (level.TimeType == LimitCountMove)
        return Text("SetPlayerTime_Left") + ' ' + Moves(level.PlayerMove);
    // KeysOf serves only as a test here. SetPlayerTime looks for a free level first, so without
    // the test a free level of an unlisted type would get the free text and not the default one.
    return KeysOf(level.TimeType) ? SetPlayerTime(level) : Text("SetPlayerTime_default");
}

QString LevelHelper::SetPlayerProgressTime(const LevelData& level, const LevelProgress& progress) const
{
    switch (level.TimeType) {
    case LimitTimeAllGame:
        return Text("SetPlayerProgressTime_LimitTimeAllGame");
    case LimitTimeGame:
    case DelayedControl:
    case BronsteinControl:
    case FisherControl:
        // The time comes from the saved game, not from the level, so it shows what remains and not
        // the full limit.
        return YouHave() + Clock(progress.PlayerTime) + ' ' + Text("SetPlayerProgressTime_game");
    case LimitTimeMove:
        return YouHave() + Text("SetPlayerProgressTime_game") + ": " + Clock(progress.PlayerTime);
    case LimitCountMove:
        return YouHave() + QString::number(progress.PlayerMove) + Text("SetPlayerProgressTime_win");
    case UnLimit:
        // Shares the line after the switch with values that match no case.
        break;
    }
    return Text("SetPlayerProgressTime_UnLimit");
}

QString LevelHelper::GetScoreMessage(const LevelProgress* progress) const
{
    if (!progress)
        return Text("GetScoreMessage_null");
    if (progress->IsCustom)
        return Text("GetScoreMessage_custom");

    // A score of 12 is shown in green, while 0 and -12 are shown in red. FormatText puts the score
    // in place of "{0}".
    const char* markup = progress->Score > 0 ? "[B][00FF00] {0} [-][-]" : "[B][FF0000] {0} [-][-]";
    return Text("GetScoreMessage_Added") + FormatText(markup, progress->Score) + Text("GetScoreMessage_rating_points");
}

QString LevelHelper::GetPieceColorSide(int side) const
{
    // 0, like every value other than 1 and -1, stands for a game without a human side.
    return Text(side == -1 ? "Black" : side == 1 ? "White" : "AI_vs_AI");
}
