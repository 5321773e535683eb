/*
 * Asks the games service for the leaderboard and adds a row to the grid for each player in the
 * answer.
 */
#include "screens/account/UIFriendList.h"

#include "framework/base/DebugLogger.h"
#include "framework/constants/Strings.h"
#include "platform/engine/Templates.h"
#include "services/games/GameServiceManager.h"

namespace {
constexpr qsizetype RowsInSight = 8;
}

void UIStatsItem::Init(const UserData& user)
{
    // A name of a single space counts as no name.
    if (!user.UserName.isEmpty() && user.UserName != " ")
        Username->SetText(user.UserName);
    UserScore->SetText(user.Score);
    if (!user.Avatar.isEmpty())
        avatar->SetSource(user.Avatar);
}

void UIFriendList::Start()
{
    GameServiceManager::Instance().GetScoreLeaderBoard(
        {this, &UIFriendList::AddRows}, {this, [](const QString& error) { DebugLogger::LogError(error); }});
    // Sets the arrows without waiting for rows, so they are also right when the request fails and
    // AddRows does not run.
    ShowArrows();
}

void UIFriendList::AddRows(const std::vector<UserData>& users)
{
    for (const UserData& user : users)
        Templates::Instance().Instantiate<UIStatsItem>(Strings::PathStatItem, _grid)->Init(user);
    ShowArrows();
}

void UIFriendList::ShowArrows()
{
    // Counts the grid's children, so the arrows appear from the ninth on.
    const bool overflows = _grid->childItems().size() > RowsInSight;
    ArrowUp->setVisible(overflows);
    ArrowDown->setVisible(overflows);
}

#include "moc_UIFriendList.cpp"
