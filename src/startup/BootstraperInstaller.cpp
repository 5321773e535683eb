#include "data/files/AppPath.h"
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "framework/navigation/NavigationService.h"
#include "framework/popups/UIManager.h"
#include "gameplay/sound/AudioManager.h"
#include "screens/levels/LinkedLevels.h"
#include "services/localization/LevelHelper.h"
#include "startup/Installers.h"

void BootstraperInstaller::InstallBindings(Container& container)
{
    container.Bind<AppPath>();
    container.Bind<NavigationService>();
    container.Bind<UIManager>();
    container.Bind<UserStorage>();
    container.Bind<LevelHelper>();
    container.Bind<LevelManager>();
    container.Bind<LinkedLevels, ILinkedLevels>();
    container.Bind<AudioManager, IPopupSounds>();
    container.Provide<IOpenLevels>(LevelsStorage::Instance());
}
