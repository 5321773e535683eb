/*
 * Answers the accept button: listeners hear first, then the acceptance is stored and the window
 * hides.
 */
#include "startup/GDPRWindow.h"

#include "framework/settings/AppSettings.h"

void GDPRWindow::FillUIElementsInfo()
{
    AddCommand(btnAccept, {this, &GDPRWindow::OnWindowAccept});
}

void GDPRWindow::OnWindowAccept()
{
    OnGdprWindowAccept.Raise();
    AppSettings::SetIsGDPRAccepted(true);
    SetActive(false);
}

#include "moc_GDPRWindow.cpp"
