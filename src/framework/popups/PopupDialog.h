#pragma once

#include "framework/popups/PopupBase.h"
#include "platform/ui/Label.h"

/// The message box. Neither button closes it by itself: pass `{dialog, &PopupDialog::ClosePopup}` for that.
/// A button without an action is hidden.
class PopupDialog : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnOk MEMBER _btnOk)
    Q_PROPERTY(Button* btnCancel MEMBER _btnCancel)
    Q_PROPERTY(Label* text MEMBER text)
    Q_PROPERTY(Label* title MEMBER title)
    Q_PROPERTY(QQuickItem* backtexture MEMBER backtexture)

public:
    /// The buttons keep the template's captions, which only suit a notice.
    void Initilized(const QString& valueText, const QString& valueTitle, Callback<> actionOk, Callback<> actionCancel);
    /// The captions must say what each button does. `darkAlpha` adds the dialog's own dimming.
    void Initilized(const QString& valueText, const QString& valueTitle, const QString& valueBtnOk,
                    const QString& valueBtnCancel, Callback<> actionOk, Callback<> actionCancel, bool darkAlpha);

    /// For actions that destroy the player's things: their buttons look dangerous, and a button that keeps them is
    /// the main one.
    void MarkDestructive(bool isOkDestructive, bool isCancelDestructive);

    void ClosePopup() { PopupBase::Close(); }

protected:
    void FillUIElementsInfo() override;

private:
    static void Answer(const Callback<>& action);

    Button* _btnOk = nullptr;
    Button* _btnCancel = nullptr;
    Label* text = nullptr;
    Label* title = nullptr;
    QQuickItem* backtexture = nullptr;
    Callback<> _actionOk;
    Callback<> _actionCancel;
};
