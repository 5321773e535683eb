#include "framework/base/ApplicationPauseExecute.h"
#include "framework/base/RoutineManager.h"
#include "framework/base/Signals.h"
#include "framework/navigation/BackButtonManager.h"
#include "gameplay/themes/ThemesManager.h"
#include "startup/Installers.h"

void ProjectInstaller::InstallBindings(Container& container)
{
    container.Bind<BackButtonManager>();
    container.Bind<ApplicationPauseExecute>();

    SignalBus& bus = SignalBus::Instance();
    bus.Declare<AnalyticsInitializeSignal>();
    bus.Declare<RemoteConfigInitializeSignal>();
    bus.Declare<ServicesInitializeSignal>();
    bus.Declare<ApplicationPause>();
    bus.Declare<ApplicationFocus>();

    container.Bind<RoutineManager>();
    container.Bind<ThemesManager, IThemeChoice>();
}
