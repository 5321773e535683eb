#pragma once

#include "platform/engine/Component.h"

// Marks that a template may put on an object. None of them has anything to do on this platform.

/// On a grid whose spacing would follow the screen.
class UIGridSpace : public Component
{
    Q_OBJECT
    QML_ELEMENT
};

/// On one choice of a group of pieces.
class UIRadioButtonPiece : public Component
{
    Q_OBJECT
    QML_ELEMENT
};

/// On an object that iOS does not show.
class UIHideObjIOS : public Component
{
    Q_OBJECT
    QML_ELEMENT
};
