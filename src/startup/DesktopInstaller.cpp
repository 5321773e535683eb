/*
 * Binds the desktop adapters to the platform's ports, passing settings from Configuration, paths
 * from AppFolders and the link from LaunchOptions. All three must be resolvable from the container
 * before this runs. Shipped files are only named as a source here, while whatever belongs to the
 * player or the installation is placed under the data folder, unless the settings name another
 * place for the saved games.
 */
#include "platform/desktop/DBusNotifications.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/DesktopNetworkStatus.h"
#include "platform/desktop/DesktopSharing.h"
#include "platform/desktop/FileReports.h"
#include "platform/desktop/FolderSavedGames.h"
#include "platform/desktop/JsonConfigSource.h"
#include "platform/desktop/LocalConsentService.h"
#include "platform/desktop/LocalGamesService.h"
#include "platform/desktop/LocalServiceSdk.h"
#include "platform/desktop/ProcessMemory.h"
#include "platform/desktop/QtHttpClient.h"
#include "platform/desktop/QtSoundOutput.h"
#include "platform/desktop/SmtpMailClient.h"
#include "platform/desktop/StoreReviewPrompt.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/SystemRandom.h"
#include "platform/desktop/TipCardAds.h"
#include "platform/engine/Container.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Configuration.h"
#include "services/desktop/DesktopContent.h"
#include "startup/Application.h"
#include "startup/Installers.h"

void DesktopInstaller::InstallBindings(Container& container)
{
    const auto& configuration = Resolve<Configuration>();
    const auto& folders = Resolve<AppFolders>();

    container.BindDefault<IClock, SystemClock>();
    container.BindDefault<IRandom, SystemRandom>();
    container.BindDefault<IMemoryProfiler, ProcessMemory>();
    container.BindDefault<ISoundOutput, QtSoundOutput>();
    container.BindDefault<IDevice, DesktopDevice>();
    container.BindDefault<INetworkStatus, DesktopNetworkStatus>(configuration);
    container.BindDefault<IHttpClient, QtHttpClient>();

    container.BindDefault<IServiceSdk, LocalServiceSdk>();
    // The same file name is used twice: once in the shipped folder and once in the data folder,
    // after the address from the settings.
    container.BindDefault<IConfigSource, JsonConfigSource>(configuration.RemoteConfigAddress,
                                                           folders.Shipped + "/remote-values.json",
                                                           folders.Data + "/remote-values.json");
    // One FileReports serves two ports, so the check for a free port is made by hand, and on
    // IAnalytics alone. Whoever binds IAnalytics beforehand must therefore bind ICrashReports too,
    // since Bootstraper::Run resolves it.
    if (!container.Find<IAnalytics>())
        container.Bind<FileReports, IAnalytics, ICrashReports>(folders.Data);

    // With no folder in the settings, a data folder of /home/p/data gives /home/p/data/SavedGames.
    // The games service and the saved games below must be given the same path.
    const QString savedGames =
        configuration.SavedGamesFolder.isEmpty() ? folders.Data + "/SavedGames" : configuration.SavedGamesFolder;
    container.BindDefault<IDesktopContent, DesktopContent>();
    container.BindDefault<IAdsSdk, TipCardAds>();
    container.BindDefault<IGamesService, LocalGamesService>(savedGames, configuration.PlayerName);
    container.BindDefault<ISavedGames, FolderSavedGames>(savedGames);

    container.BindDefault<IConsentService, LocalConsentService>(folders.Data);
    container.BindDefault<INotifications, DBusNotifications>();
    // The link is empty when the program was started without one.
    container.BindDefault<ILinks, DesktopLinks>(Resolve<LaunchOptions>().Link);
    // The two ports are bound apart although one class serves both, so either can be replaced
    // without the other.
    container.BindDefault<IShareSheet, DesktopSharing>();
    container.BindDefault<IGallery, DesktopSharing>();
    container.BindDefault<IMailClient, SmtpMailClient>(configuration);
    container.BindDefault<IReviewService, StoreReviewPrompt>(configuration.StorePage);
}
