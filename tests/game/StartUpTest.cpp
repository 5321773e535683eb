#include "platform/engine/Stage.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

TEST(StartUp, TheApplicationCanBeBuiltAndTornDownTwice)
{
    GameHarness game;
    game.Start();
    game.Restart();

    EXPECT_EQ(Stage::Instance().ActiveSceneName(), "Riddles");
}
