#pragma once

#include "framework/base/IPopupSounds.h"
#include "framework/popups/UIContainerElement.h"

/// The base of every popup. It sits on the root of its template, whose `z` is the popup's depth.
class PopupBase : public UIContainerElement
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Button* btnClose MEMBER BtnClose)

public:
    void Init(UIContainerElement* parent) { Parent = parent; }

    /// Closes as the close button does: with its sound and its report.
    virtual void Close();
    /// Closes without the sound, and takes the backdrop away even if other popups stay.
    virtual void CloseWithDarkAlpha();
    /// Closes without sound, report or OnClosePopup.
    virtual void CloseWithoutEventRaising();

    /// False while the popup waits for something and the back key must leave it alone.
    virtual bool CanClose() const { return true; }

    Callback<> OnClosePopup;
    Ref<UIContainerElement> Parent;

protected:
    void InitUIHandlers() override;

    Button* BtnClose = nullptr;

private:
    void ReportAndRemove(bool force);
};
