/*
 * Start hands the scene its pending request before subscribing it to the back key's event.
 */
#include "framework/navigation/BaseScene.h"

#include "framework/navigation/BackButtonManager.h"
#include "framework/navigation/NavigationService.h"

void BaseScene::Start()
{
    NavigationService->SetCurrentScene(this);
    BackButtonManager->BackButtonAction.Subscribe(this, &BaseScene::BackButtonActions);
}

#include "moc_BaseScene.cpp"
