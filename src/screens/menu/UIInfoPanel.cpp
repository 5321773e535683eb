/*
 * Shows the tap-and-hold hint as a toast, at most once per stored flag; the level type is read
 * from LevelManager, so it has to be current before the call.
 */
#include "screens/menu/UIInfoPanel.h"

#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "framework/device/SystemToolsWrapper.h"
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "services/localization/LocalizationManager.h"

void UIInfoPanel::Show()
{
    if (AppSettings::IsPanelDeleteLevelShow() || LevelManager::Instance().currentLEvelType != LevelTargetEnum::Free ||
        LevelsStorage::Instance().MaxOpenLevelFree == 0 || UIManager->GetTopPopup())
        return;
    // Set only past the checks: a call refused for an open popup leaves the hint for later.
    AppSettings::SetIsPanelDeleteLevelShow(true);
    SystemToolsWrapper::Toast(LocalizationManager->GetString("tap_and_hold_delete"), true);
}

#include "moc_UIInfoPanel.cpp"
