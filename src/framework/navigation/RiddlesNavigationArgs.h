#pragma once

#include "framework/navigation/NavigationArgs.h"

/// The request for the menu, which every other scene leads back to.
class RiddlesNavigationArgs : public NavigationArgs
{
public:
    static constexpr auto RiddlesSceneName = "Riddles";

    explicit RiddlesNavigationArgs(bool isNeedShowInter = false)
        : NavigationArgs(::SceneType::Menu, RiddlesSceneName), IsNeedShowInter(isNeedShowInter)
    {}

    bool IsNeedShowInter;
};
