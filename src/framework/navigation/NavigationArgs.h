#pragma once

#include <QString>

enum class SceneType
{
    Undefined,
    Menu,
    Game,
    Riddles,
    Stats,
    Rules,
    LoadOut,
    LoseWin
};

/// A request for a scene. The scene receives it when it has started.
class NavigationArgs
{
public:
    virtual ~NavigationArgs() = default;

    ::SceneType SceneType;
    QString SceneName;
    /// Load in the background, behind the loading popup.
    bool AsyncLoad;

protected:
    NavigationArgs(::SceneType sceneType, QString sceneName, bool asyncLoad = false)
        : SceneType(sceneType), SceneName(std::move(sceneName)), AsyncLoad(asyncLoad)
    {}
};
