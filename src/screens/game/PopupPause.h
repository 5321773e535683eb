#pragma once

#include "framework/popups/PopupBase.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// A pause menu. No screen opens it at present.
class PopupPause : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnContinueGame MEMBER BtnContinueGame)
    Q_PROPERTY(Button* btnReturnToMap MEMBER BtnReturnToMap)
    Q_PROPERTY(Button* btnSettings MEMBER BtnSettings)
    /// Does nothing, and looks it.
    Q_PROPERTY(Button* btnRestartLevel MEMBER BtnRestartLevel)
    Q_PROPERTY(Sprite* playerSprite MEMBER PlayerSprite)
    Q_PROPERTY(Label* labelPlayerName MEMBER LabelPlayerName)

public:
    static bool IsEnergyEnough();
    /// 0 is the boy, anything else the girl.
    void SetAvatar(int type);

protected:
    void InitUIHandlers() override;
    void FillUIElementsInfo() override {}

private:
    static constexpr auto BoySpriteName = "character_boy";
    static constexpr auto GirlSpriteName = "character_girl";

    void OpenSettings();

    Button* BtnContinueGame = nullptr;
    Button* BtnReturnToMap = nullptr;
    Button* BtnSettings = nullptr;
    Button* BtnRestartLevel = nullptr;
    Sprite* PlayerSprite = nullptr;
    /// The template's; the popup fills nothing.
    Label* LabelPlayerName = nullptr;
};
