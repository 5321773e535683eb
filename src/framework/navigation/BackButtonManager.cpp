#include "framework/navigation/BackButtonManager.h"

#include "framework/navigation/NavigationService.h"
#include "framework/navigation/RiddlesNavigationArgs.h"
#include "framework/popups/UIManager.h"
#include "platform/engine/Stage.h"

void BackButtonManager::Awake()
{
    Stage::Instance().BackPressed.Subscribe(this, &BackButtonManager::OnBackKey);
}

void BackButtonManager::OnBackKey()
{
    if (_pause)
        return;

    PopupBase* popup = UIManager->GetTopPopup();
    // A popup that waits for an ad or a reward to end stays: destroyed, it would leave the reward nowhere to go, and
    // the player would lose what was earned.
    if (!popup)
        BackButtonAction.Raise();
    else if (!popup->CanClose() || popup->Type == UiElementType::Tutorial || popup->Type == UiElementType::LoadingBar)
        return;
    else if (popup->Type == UiElementType::PopupWinLose)
        NavigationService->Navigate(RiddlesNavigationArgs());
    else
        UIManager->RemoveElement(popup);
}
