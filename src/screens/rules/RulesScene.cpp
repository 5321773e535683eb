/*
 * Leads from the tutorial to the riddles on the back key, and stops listening for that key once
 * navigated away from.
 */
#include "screens/rules/RulesScene.h"

#include "framework/navigation/BackButtonManager.h"
#include "framework/navigation/NavigationService.h"
#include "framework/navigation/RiddlesNavigationArgs.h"

void RulesScene::OnNavigatedFrom()
{
    BackButtonManager->BackButtonAction.Unsubscribe(this);
}

void RulesScene::BackButtonActions()
{
    NavigationService->Navigate(RiddlesNavigationArgs());
}

#include "moc_RulesScene.cpp"
