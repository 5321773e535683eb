#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNetworkStatus.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/SystemRandom.h"
#include "platform/engine/Container.h"
#include "platform/storage/Configuration.h"
#include "startup/Installers.h"

void DesktopInstaller::InstallBindings(Container& container)
{
    const auto& configuration = Resolve<Configuration>();

    container.BindDefault<IClock, SystemClock>();
    container.BindDefault<IRandom, SystemRandom>();
    container.BindDefault<IDevice, DesktopDevice>();
    container.BindDefault<INetworkStatus, DesktopNetworkStatus>(configuration);
}
