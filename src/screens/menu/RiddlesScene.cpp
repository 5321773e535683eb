#include "screens/menu/RiddlesScene.h"

#include "gameplay/match/GameNavigationArgs.h"
#include "platform/engine/Stage.h"

void RiddlesScene::Start()
{
    BaseScene::Start();
    StartRoutine(PrepareGameScene());
}

Routine RiddlesScene::PrepareGameScene()
{
    // Templates are compiled one after another, and the menu's own come first.
    constexpr double SettlingSeconds = 0.5;
    co_await Seconds(SettlingSeconds);
    Stage::Instance().PrepareScene(GameNavigationArgs::GameSceneName);
}

#include "moc_RiddlesScene.cpp"
