#include "screens/account/PopupShowBackup.h"

#include "framework/settings/AppSettings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/games/GameServiceManager.h"

void PopupShowBackup::FillUIElementsInfo()
{
    AddCommand(BtnSaveGame, {this, &PopupShowBackup::SaveGameInCloud});
}

void PopupShowBackup::Close()
{
    AnalyticsManager::Instance().PopupShowBackupButton("close");
    PopupBase::Close();
}

void PopupShowBackup::SaveGameInCloud()
{
    AppSettings::SetIsGameServiceAuth(true);
    AnalyticsManager::Instance().PopupShowBackupButton("save");
    DisableInput(Type);
    // The popup closes at once and the sign-in goes on without it, so there is no spinner to turn and nothing for a
    // wait or the sign-in's answer to give back.
    if (GameServiceManager& service = GameServiceManager::Instance(); !service.IsLogin())
        service.Login();
    Close();
}

#include "moc_PopupShowBackup.cpp"
