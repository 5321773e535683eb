#pragma once

#include "framework/base/IPopupSounds.h"
#include "framework/popups/UIContainerElement.h"

/// The base of the full screens. It reports the scene, and opens the level that a link asks for.
class UIBase : public UIContainerElement
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Button* btnClose MEMBER BtnClose)

public:
    virtual void Back() = 0;

protected:
    void InitUIHandlers() override;
    void FillUIElementsInfo() override;
    void OnApplicationPause(bool paused) override;

    Button* BtnClose = nullptr;

private:
    void OnOpenWithDeepLink();
    Routine OpenLinkedLevel();
};
