/*
 * Connects the popup's two buttons to actions that each end by closing it.
 */
#include "screens/account/PopupInfoUpdate.h"

#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "services/games/GameServiceManager.h"

void PopupInfoUpdate::FillUIElementsInfo()
{
    AddCommand(_btnSignIn, {this, &PopupInfoUpdate::OnSignIn});
    AddCommand("Settings", {this, &PopupInfoUpdate::OnSettingsBtn});
    // Cleared as soon as the popup is filled, so the flag does not depend on which button is
    // tapped, or whether one is.
    AppSettings::Instance().IsNewVertion = false;
}

void PopupInfoUpdate::OnSignIn()
{
    GameServiceManager::Instance().Login();
    Close();
}

void PopupInfoUpdate::OnSettingsBtn()
{
    UIManager->CreateNewUIElement(UiElementType::PopupSettings);
    Close();
}

#include "moc_PopupInfoUpdate.cpp"
