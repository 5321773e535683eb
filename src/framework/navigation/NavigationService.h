#pragma once

#include "framework/navigation/NavigationArgs.h"
#include "platform/engine/Container.h"
#include "platform/engine/Routine.h"

class BaseScene;
class PopupLoadingBar;

/// Moves between the scenes.
class NavigationService : public SingleInstance<NavigationService>
{
public:
    /// Leaves the current scene and loads the requested one.
    template <std::derived_from<NavigationArgs> Args>
    void Navigate(Args args)
    {
        NavigateTo(std::make_shared<Args>(std::move(args)));
    }

    SceneType CurrentSceneType() const;
    /// A scene reports itself, and is handed the request that brought it.
    void SetCurrentScene(BaseScene* scene);

private:
    void NavigateTo(std::shared_ptr<const NavigationArgs> args);
    void LoadLevelAsynchronously(const QString& name);
    /// Runs on the loading popup, and so ends with it; a newer load starts the counters again.
    Routine Load(PopupLoadingBar* popup, QString name);

    Ref<BaseScene> _currentScene;
    std::shared_ptr<const NavigationArgs> _navigationArgs;
    Ref<PopupLoadingBar> _popupLoading;

    /// The bar's value once the load is taken as finished.
    int _maxProgress = 100;
    /// Frames without progress after which the load is taken as finished.
    int _maxSameProgressCounter = 5;
    double _previousProgress = 0;
    int _sameProgressCounter = 0;
};
