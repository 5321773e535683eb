#include "framework/navigation/NavigationService.h"

#include "framework/navigation/BaseScene.h"
#include "framework/navigation/PopupLoadingBar.h"
#include "framework/popups/UIManager.h"
#include "platform/engine/Stage.h"

namespace {

constexpr int MaxProgress = 100;
/// Frames without progress after which the load is taken as finished.
constexpr int MaxSameProgressCounter = 5;
constexpr double FullBarSeconds = 0.2;

} // namespace

SceneType NavigationService::CurrentSceneType() const
{
    return _currentScene ? _currentScene->SceneType() : SceneType::Undefined;
}

void NavigationService::SetCurrentScene(BaseScene* scene)
{
    UIManager::Instance().ClearUIElementCollection();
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

    double previousProgress = 0;
    for (int sameProgressCounter = 0;;) {
        const double progress = stage.PrepareProgress(name);
        popup->SetProgress(static_cast<int>(progress * MaxProgress));
        sameProgressCounter = progress == std::exchange(previousProgress, progress) ? sameProgressCounter + 1 : 0;
        if (sameProgressCounter > MaxSameProgressCounter)
            break;
        co_await NextFrame();
    }

    popup->SetProgress(MaxProgress);
    co_await Seconds(FullBarSeconds);
    stage.LoadScene(name);
}
