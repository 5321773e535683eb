#pragma once

#include "framework/navigation/NavigationArgs.h"
#include "framework/popups/UiElementType.h"

#include <memory>

struct LevelData;

/// The request for the menu, which every other scene leads back to.
class RiddlesNavigationArgs : public NavigationArgs
{
public:
    static constexpr auto RiddlesSceneName = "Riddles";

    explicit RiddlesNavigationArgs(bool isNeedShowInter = false)
        : NavigationArgs(::SceneType::Menu, RiddlesSceneName), IsNeedShowInter(isNeedShowInter)
    {}
    /// The menu does not act on the level or the popup that a request carries.
    explicit RiddlesNavigationArgs(std::shared_ptr<const ::LevelData> levelData)
        : NavigationArgs(::SceneType::Riddles, RiddlesSceneName, true), LevelData(std::move(levelData))
    {}
    explicit RiddlesNavigationArgs(UiElementType openWindow)
        : NavigationArgs(::SceneType::Riddles, RiddlesSceneName, true), OpenWindow(openWindow)
    {}
    RiddlesNavigationArgs(::SceneType sceneType, QString sceneName) : NavigationArgs(sceneType, std::move(sceneName)) {}

    std::shared_ptr<const ::LevelData> LevelData;
    std::optional<UiElementType> OpenWindow;
    bool IsNeedShowInter = false;
};
