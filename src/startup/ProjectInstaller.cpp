#include "framework/base/ApplicationPauseExecute.h"
#include "framework/base/RoutineManager.h"
#include "framework/base/Signals.h"
#include "framework/navigation/BackButtonManager.h"
#include "gameplay/themes/ThemesManager.h"
#include "screens/offer/DailyOfferManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfig.h"
#include "services/config/ServicesInit.h"
#include "services/games/GameServiceManager.h"
#include "services/links/LocalDeepLinkManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/reminders/LocalNotificationManager.h"
#include "services/review/RateUsManger.h"
#include "services/server/ServerConnector.h"
#include "startup/Installers.h"

void ProjectInstaller::InstallBindings(Container& container)
{
    container.Bind<BackButtonManager>();
    // The pause relay is no service of the installer's: it stands for an object of the project's own, which is there
    // before any service, and so hears a pause first.
    container.Bind<ApplicationPauseExecute>();

    SignalBus& bus = SignalBus::Instance();
    bus.Declare<AnalyticsInitializeSignal>();
    bus.Declare<RemoteConfigInitializeSignal>();
    bus.Declare<ServicesInitializeSignal>();
    bus.Declare<ApplicationPause>();
    bus.Declare<ApplicationFocus>();

    container.Bind<RoutineManager>();
    container.Bind<LocalDeepLinkManager, ILevelLinks>();
    container.Bind<ServicesInit>();
    container.Bind<RemoteConfig, IRemoteValues>();
    container.Bind<LocalizationManager, ITextSource>();
    container.Bind<LocalNotificationManager>();
    container.Bind<AnalyticsManager, IScreenAnalytics>();
    container.Bind<AdsManager>();
    container.Bind<GameServiceManager, ICloudSaves, ISignInState>();
    container.Bind<RateUsManger>();
    container.Bind<DailyOfferManager>();
    container.Bind<ThemesManager, IThemeChoice>();

    // The data server's connector is none of the services made at once: it is made on first use, which is this, since
    // the data room reaches it through its port.
    container.Provide<IDataServer>(*ServerConnector::Instance());
}
