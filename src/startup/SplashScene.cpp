#include "startup/SplashScene.h"

#include "framework/navigation/NavigationService.h"
#include "framework/navigation/RiddlesNavigationArgs.h"
#include "services/config/RemoteConfig.h"
#include "startup/Bootstraper.h"

void SplashScene::Awake()
{
    StartRoutine(AfterGdprAccepted());
}

Routine SplashScene::AfterGdprAccepted()
{
    co_await NextFrame();
    co_await Until([] { return ::RemoteConfig::IsComplete(); });
    co_await Bootstraper::Instance().Run();
    NavigationService->Navigate(RiddlesNavigationArgs());
}

#include "moc_SplashScene.cpp"
