#include "startup/Bootstraper.h"

#include "data/files/AppPath.h"
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/device/InternetReachabilityController.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/engine/UntilOrTimeout.h"
#include "platform/ports/ICrashReports.h"
#include "services/games/GameServiceManager.h"
#include "services/sharing/ShareManager.h"
#include "startup/StartTimer.h"

namespace {

/// How long a start without a level pack of its own waits for the data server's.
constexpr double PackDownloadSeconds = 15;

bool CanDownload()
{
    return !AppPath::Host().isEmpty() && InternetReachabilityController::IsAvalible();
}

bool HasLevels()
{
    return LevelManager::Instance().InitCompete;
}

} // namespace

Routine Bootstraper::Run(StartTimer startTime)
{
    if (_isLoaded)
        co_await NextFrame();

    if (AppSettings::IsGameServiceAuth()) {
        GameServiceManager::Instance().Initialized();
        startTime.ReportStep("init_gsm");
    }

    Resolve<ICrashReports>().SetCustomKey("version", AppSettings::AppVersion());
    AppSettings::Instance().Initialize();
    startTime.ReportStep("init_app_settings");

    DebugLogger::Log("AppSettings Initialized 2 = UserStorage");
    UserStorage::Instance().Init();
    startTime.ReportStep("init_app_user");

    LevelManager::Instance().Initialized();
    // Without a pack of its own, the game can only wait for the data server's.
    if (!HasLevels())
        co_await UntilOrTimeout(CanDownload() ? PackDownloadSeconds : 0, HasLevels);
    _hasNoLevels = !HasLevels();
    if (_hasNoLevels) {
        qWarning("No level pack can be read, so the game cannot start");
        co_return;
    }
    startTime.ReportStep("init_app_level_manager");

    LevelsStorage::Instance().Initialize();
    co_await Until([] { return LevelsStorage::Instance().InitCompete; });
    startTime.ReportStep("init_app_level_storage");

    AudioManager::Instance()->Initialize();
    // Made here; its creation hook runs its Init.
    ShareManager::Instance();
    _isLoaded = true;
}
