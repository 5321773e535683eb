#include "startup/Bootstraper.h"

#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/ports/ICrashReports.h"
#include "services/games/GameServiceManager.h"
#include "services/sharing/ShareManager.h"
#include "startup/StartTimer.h"

Routine Bootstraper::Run(StartTimer timer)
{
    if (_isLoaded)
        co_await NextFrame();

    if (AppSettings::IsGameServiceAuth()) {
        GameServiceManager::Instance().Initialized();
        timer.ReportStep("init_gsm");
    }

    Resolve<ICrashReports>().SetCustomKey("version", AppSettings::AppVersion());
    AppSettings::Instance().Initialize();
    timer.ReportStep("init_app_settings");

    DebugLogger::Log("AppSettings Initialized 2 = UserStorage");
    UserStorage::Instance().Init();
    timer.ReportStep("init_app_user");

    LevelManager::Instance().Initialized();
    co_await Until([] { return LevelManager::Instance().InitCompete; });
    timer.ReportStep("init_app_level_manager");

    LevelsStorage::Instance().Initialize();
    co_await Until([] { return LevelsStorage::Instance().InitCompete; });
    timer.ReportStep("init_app_level_storage");

    AudioManager::Instance()->Initialize();
    ShareManager::Instance();
    _isLoaded = true;
}
