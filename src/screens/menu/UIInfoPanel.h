#pragma once

#include "framework/base/BehaviourHelper.h"

/// Tells the player, once, that holding a card resets its level.
class UIInfoPanel : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Does nothing until the free-play list is in sight with a solved level in it.
    void Show();
};
