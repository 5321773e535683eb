#pragma once

#include "framework/popups/PopupBase.h"
#include "services/consent/GdprPlatform.h"

/// The game's own consent window. It lies hidden in the splash scene, for a system whose consent service has no form.
class GDPRWindow : public PopupBase, public IGdprPlatformView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnAccept MEMBER btnAccept)

protected:
    void FillUIElementsInfo() override;

private:
    void OnWindowAccept();

    Button* btnAccept = nullptr;
};
