#pragma once

#include "framework/popups/PopupBase.h"

/// Tells the player that the game has been updated, and points to the sign-in and the settings.
class PopupInfoUpdate : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnSignIn MEMBER _btnSignIn)

protected:
    void FillUIElementsInfo() override;

private:
    void OnSignIn();
    void OnSettingsBtn();

    Button* _btnSignIn = nullptr;
};
