#pragma once

#include "framework/popups/UiElementType.h"

#include <QString>

/// What the framework reports about the screens and popups that the player sees.
class IScreenAnalytics
{
public:
    virtual ~IScreenAnalytics() = default;

    virtual void OpenScene(const QString& sceneName) = 0;
    virtual void ShowPopup(UiElementType type) = 0;
    virtual void ClosePopup(UiElementType type) = 0;
};
