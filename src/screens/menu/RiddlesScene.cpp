#include "screens/menu/RiddlesScene.h"

#include "framework/navigation/BackButtonManager.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "platform/engine/Stage.h"

void RiddlesScene::OnNavigatedTo(const NavigationArgs* /*args*/)
{
    StartRoutine(PrepareGameScene());
}

void RiddlesScene::OnNavigatedFrom()
{
    BackButtonManager->BackButtonAction.Unsubscribe(this);
}

Routine RiddlesScene::PrepareGameScene()
{
    // Templates are compiled one after another, and the menu's own come first.
    constexpr double SettlingSeconds = 0.5;
    co_await Seconds(SettlingSeconds);
    Stage::Instance().PrepareScene(GameNavigationArgs::GameSceneName);
}

#include "moc_RiddlesScene.cpp"
