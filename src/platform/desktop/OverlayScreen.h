#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

/// A screen that a device would draw over the game. It has the back key while it shows.
class OverlayScreen : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnClose MEMBER BtnClose)

public:
    /// Shows a template whose root is an OverlayPage.
    static OverlayScreen* Show(const QString& templateName, const QVariantMap& properties);

    void Close();

    Button* BtnClose = nullptr;
    Event<> Closed;

protected:
    void Awake() override;
};
