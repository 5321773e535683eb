/*
 * Wires the pause menu's buttons, picks the player's picture and tells whether any energy is left.
 */
#include "screens/game/PopupPause.h"

#include "data/user/UserStorage.h"
#include "framework/popups/UIManager.h"

bool PopupPause::IsEnergyEnough()
{
    return UserStorage::Instance().Energy() > 0;
}

void PopupPause::SetAvatar(int type)
{
    PlayerSprite->SetSource(AssetUrl(QString("pictures/%1.svg").arg(type == 0 ? BoySpriteName : GirlSpriteName)));
}

void PopupPause::InitUIHandlers()
{
    PopupBase::InitUIHandlers();
    AddCommand(BtnContinueGame, {this, &PopupPause::Close});
    AddCommand(BtnReturnToMap, {this, &PopupPause::Close});
    AddCommand(BtnSettings, {this, &PopupPause::OpenSettings});
}

void PopupPause::OpenSettings()
{
    UIManager->CreateNewUIElement(UiElementType::Settings);
    // The settings are created before this popup goes, and it leaves by a different call from the
    // one the other buttons use.
    CloseWithoutEventRaising();
}

#include "moc_PopupPause.cpp"
