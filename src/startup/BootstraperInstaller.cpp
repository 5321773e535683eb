#include "framework/navigation/NavigationService.h"
#include "framework/popups/UIManager.h"
#include "startup/Installers.h"

void BootstraperInstaller::InstallBindings(Container& container)
{
    container.Bind<NavigationService>();
    container.Bind<UIManager>();
}
