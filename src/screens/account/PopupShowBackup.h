#pragma once

#include "framework/popups/PopupBase.h"

/// Offers to keep the player's progress in the cloud. It closes at once on a yes; the sign-in goes on without it.
class PopupShowBackup : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnSaveGame MEMBER BtnSaveGame)

public:
    void Close() override;

protected:
    void FillUIElementsInfo() override;

private:
    void SaveGameInCloud();

    Button* BtnSaveGame = nullptr;
};
