#pragma once

#include "framework/popups/PopupBase.h"
#include "platform/ui/Sprite.h"

/// A pause menu. No screen opens it at present.
class PopupPause : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnContinueGame MEMBER BtnContinueGame)
    Q_PROPERTY(Button* btnReturnToMap MEMBER BtnReturnToMap)
    Q_PROPERTY(Button* btnSettings MEMBER BtnSettings)
    Q_PROPERTY(Sprite* playerSprite MEMBER PlayerSprite)

public:
    static bool IsEnergyEnough();
    /// 0 is the boy, anything else the girl.
    void SetAvatar(int type);

protected:
    void InitUIHandlers() override;
    void FillUIElementsInfo() override {}

private:
    void OpenSettings();

    Button* BtnContinueGame = nullptr;
    Button* BtnReturnToMap = nullptr;
    Button* BtnSettings = nullptr;
    Sprite* PlayerSprite = nullptr;
};
