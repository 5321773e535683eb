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

    // The seams by which the rooms above reach these services; none is a service of its own. The sounds are made on
    // first use, as a single component is, and the popups' sound is that use.
    container.Bind<LinkedLevels, ILinkedLevels>();
    container.Provide<IPopupSounds>(*AudioManager::Instance());
    container.Provide<IOpenLevels>(LevelsStorage::Instance());
}
