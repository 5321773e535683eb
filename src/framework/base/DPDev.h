#pragma once

#include "platform/engine/Component.h"

/// Marks a scene object that exists only for development, and hides it.
class DPDev : public Component
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override { SetActive(false); }
};
