/*
 * Closes a popup in ways that differ in what happens before UIManager removes it. Close and
 * CloseWithDarkAlpha share ReportAndRemove, while CloseWithoutEventRaising goes straight to the
 * removal.
 */
#include "framework/popups/PopupBase.h"

#include "framework/base/IScreenAnalytics.h"
#include "framework/popups/UIManager.h"

void PopupBase::Close()
{
    if (!IsAlive(this))
        return;
    PlayPopupSound(ListUIEffectType::ButtonClick1);
    ReportAndRemove(false);
}

void PopupBase::CloseWithDarkAlpha()
{
    if (IsAlive(this))
        ReportAndRemove(true);
}

void PopupBase::CloseWithoutEventRaising()
{
    UIManager->RemoveElement(this);
}

void PopupBase::InitUIHandlers()
{
    AddCommand(BtnClose, {this, &PopupBase::Close});
}

void PopupBase::ReportAndRemove(bool force)
{
    if (auto* analytics = TryResolve<IScreenAnalytics>())
        analytics->ClosePopup(Type);
    // Must come before RemoveElement, which destroys the scene object the handler may still want
    // to read.
    OnClosePopup();
    UIManager->RemoveElement(this, force);
}

#include "moc_PopupBase.cpp"
