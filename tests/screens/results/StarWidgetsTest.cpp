/*
 * Lays the star widget over a running match and checks that the third star goes out once a move is
 * played while the other two stay lit.
 */
#include "screens/results/StarWidgets.h"

#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "support/MatchPlayer.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

namespace {

TEST(StarWidgets, TheStarsOfAMatchGoOutAsItsMovesAreUsed)
{
    GameHarness game;
    MatchPlayer player(game);
    game.Start();
    LevelData level = MatchPlayer::CustomLevel("6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1");
    level.Stars = {100, 60, 30};
    player.Open(level);

    QQmlComponent source(&Templates::Instance().Engine());
    // A Repeater counts from 0, so index + 1 names the items Star1 to Star3, the names checked
    // below.
    source.setData(R"(import QtQuick; import Tavrin.Screens
        Item { UIStarGame {} Repeater { model: 3; Item { objectName: "Star" + (index + 1) } } })",
                   {});
    Templates::Instance().Instantiate<UIStarGame>(source, Stage::Instance().UiRoot())->Init(level);
    player.WaitForTurn();
    EXPECT_TRUE(game.IsShown("Star3"));

    player.Play("a1a2");
    player.WaitForTurn();
    EXPECT_FALSE(game.IsShown("Star3"));
    EXPECT_TRUE(game.IsShown("Star2"));
    EXPECT_TRUE(game.IsShown("Star1"));
}

} // namespace
