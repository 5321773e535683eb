/*
 * Fills a message box and routes its two buttons to the caller's actions. The longer Initilized
 * sets the dimming and captions, then leaves the rest to the shorter one, which stores the actions
 * that the button commands run.
 */
#include "framework/popups/PopupDialog.h"

void PopupDialog::Initilized(const QString& valueText, const QString& valueTitle, Callback<> actionOk,
                             Callback<> actionCancel)
{
    text->SetText(valueText);
    title->SetText(valueTitle);
    _actionOk = std::move(actionOk);
    _actionCancel = std::move(actionCancel);
    // Tests the member and not the argument, which has been moved from by this point.
    _btnOk->setVisible(static_cast<bool>(_actionOk));
    _btnCancel->setVisible(static_cast<bool>(_actionCancel));
}

void PopupDialog::Initilized(const QString& valueText, const QString& valueTitle, const QString& valueBtnOk,
                             const QString& valueBtnCancel, Callback<> actionOk, Callback<> actionCancel,
                             bool darkAlpha)
{
    backtexture->setVisible(darkAlpha);
    // The template's "OK" and "Cancel" would not tell the player which button leaves a game part-way and loses its
    // moves, so the captions that the caller gives are shown.
    _btnOk->SetText(valueBtnOk);
    _btnCancel->SetText(valueBtnCancel);
    Initilized(valueText, valueTitle, std::move(actionOk), std::move(actionCancel));
}

void PopupDialog::MarkDestructive(bool isOkDestructive, bool isCancelDestructive)
{
    _btnOk->setProperty("kind", isOkDestructive ? "danger" : "primary");
    _btnCancel->setProperty("kind", isCancelDestructive ? "danger" : "primary");
}

void PopupDialog::FillUIElementsInfo()
{
    // The lambda reads _actionOk at the moment of the tap, so calling Initilized again changes the
    // action without registering a new command.
    AddCommand(_btnOk, {this, [this] { Answer(_actionOk); }});
    AddCommand(_btnCancel, {this, [this] { Answer(_actionCancel); }});
}

void PopupDialog::Answer(const Callback<>& action)
{
    PlayPopupSound(ListUIEffectType::ButtonClick3);
    action();
}

#include "moc_PopupDialog.cpp"
