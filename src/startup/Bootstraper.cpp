#include "startup/Bootstraper.h"

#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "framework/settings/AppSettings.h"

Routine Bootstraper::Run()
{
    if (_isLoaded)
        co_await NextFrame();

    AppSettings::Instance().Initialize();
    UserStorage::Instance().Init();

    LevelManager::Instance().Initialized();
    co_await Until([] { return LevelManager::Instance().InitCompete; });
    LevelsStorage::Instance().Initialize();

    _isLoaded = true;
}
