/*
 * Leaving a scene stores the request and loads the next scene, either directly or through a
 * routine on the loading popup. The new scene then calls SetCurrentScene, which hands it the
 * stored request.
 */
#include "framework/navigation/NavigationService.h"

#include "framework/navigation/BaseScene.h"
#include "framework/navigation/PopupLoadingBar.h"
#include "framework/popups/UIManager.h"
#include "platform/engine/Stage.h"

namespace {

constexpr double FullBarSeconds = 0.2;

} // namespace

SceneType NavigationService::CurrentSceneType() const
{
    // Undefined until a scene has reported itself.
    return _currentScene ? _currentScene->SceneType() : SceneType::Undefined;
}

void NavigationService::SetCurrentScene(BaseScene* scene)
{
    UIManager::Instance().ClearUIElementCollection();
    // Set before the scene is told, so that if it navigates on from OnNavigatedTo, it is the one
    // that gets left.
    _currentScene = scene;
    // A copy, since the scene may answer by navigating on.
    const auto args = _navigationArgs;
    scene->OnNavigatedTo(args.get());
}

void NavigationService::NavigateTo(std::shared_ptr<const NavigationArgs> args)
{
    if (_currentScene)
        _currentScene->OnNavigatedFrom();
    // A newer request replaces a load that is under way, whose scene would otherwise receive it.
    UIManager::Instance().RemoveElement(_popupLoading);

    // Stored before either kind of load begins, because the new scene collects it from here.
    _navigationArgs = std::move(args);
    if (_navigationArgs->AsyncLoad)
        LoadLevelAsynchronously(_navigationArgs->SceneName);
    else
        Stage::Instance().LoadScene(_navigationArgs->SceneName);
}

void NavigationService::LoadLevelAsynchronously(const QString& name)
{
    _popupLoading = UIManager::Instance().CreateNewUIElement<PopupLoadingBar>(UiElementType::LoadingBar);
    if (!_popupLoading)
        return;
    _popupLoading->SetProgressVisible(true);
    _popupLoading->StartRoutine(Load(_popupLoading, name));
}

Routine NavigationService::Load(PopupLoadingBar* popup, QString name)
{
    Stage& stage = Stage::Instance();
    stage.PrepareScene(name);

    _previousProgress = 0;
    for (_sameProgressCounter = 0;;) {
        const double progress = stage.PrepareProgress(name);
        popup->SetProgress(static_cast<int>(progress * _maxProgress));
        // Counts equal readings in a row. A progress that rises to 1 and stays there is new once
        // and then equal six times, so the seventh reading ends the loop.
        _sameProgressCounter = progress == std::exchange(_previousProgress, progress) ? _sameProgressCounter + 1 : 0;
        if (_sameProgressCounter > _maxSameProgressCounter)
            break;
        co_await NextFrame();
    }

    popup->SetProgress(_maxProgress);
    // Leaves the full bar on screen for a moment before the scene changes.
    co_await Seconds(FullBarSeconds);
    stage.LoadScene(name);
}
