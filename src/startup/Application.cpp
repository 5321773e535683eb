#include "startup/Application.h"

#include "data/files/FailedSaves.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SignalBus.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveJournal.h"
#include "platform/ui/Viewport.h"
#include "startup/Installers.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>

namespace {

constexpr auto SplashSceneName = "Splash";
constexpr auto IconPath = ":/assets/pictures/app-icon.svg";

void MountAssets(const QString& shippedFolder)
{
    const QString file = shippedFolder + "/assets.rcc";
    if (!QFile::exists(IconPath) && !QResource::registerResource(file))
        throw std::runtime_error("cannot read " + file.toStdString());
}

} // namespace

void Application::PrepareProcess()
{
    QCoreApplication::setApplicationName("tavrin");
    QCoreApplication::setApplicationVersion(TAVRIN_VERSION);
    // The threaded loop would bring an animation clock of its own, in place of the frame loop's.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt 6.4 goes on using a compiled template after the C++ class under it has changed, which breaks the first start
    // after an update. Compiling afresh costs next to nothing.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
}

Application::Application(const LaunchOptions& options, const std::function<void(Container&)>& bindPorts)
{
    MountAssets(options.Folders.Shipped);

    _container.Bind<LaunchOptions>(options);
    _container.Bind<AppFolders>(options.Folders);
    _container.Bind<Configuration>(options.Settings);
    // Before anything is read: it completes the saves that a kill cut off.
    auto& journal = _container.Bind<SaveJournal>(options.Folders.Data + "/journal.bin");
    auto& preferences = _container.Bind<Preferences>(options.Folders.Data + "/preferences.json");
    auto& loop = _container.Bind<FrameLoop>();
    _container.Bind<SignalBus>();
    _container.Bind<Viewport>(options.WindowSize);
    _container.Bind<Templates>();
    auto& stage = _container.Bind<Stage>(options.WindowSize);
    stage.Window().setTitle("Tavrin");
    stage.Window().setIcon(QIcon(IconPath));
    loop.PauseChanged.Subscribe(&stage, [&preferences, &journal] {
        journal.Complete();
        preferences.Save();
    });
    preferences.SetWriter([](const QString& path, const QByteArray& bytes) {
        return FailedSaves::Instance().Write(FailedSaves::What::Settings, path, bytes);
    });

    if (bindPorts)
        bindPorts(_container);
    DesktopInstaller::InstallBindings(_container);
}

Application::~Application()
{
    // Each store writes at the pause what it could not write before.
    FrameLoop::Instance().SetPaused(true);
    Stage::Instance().UnloadScene();
    for (QQuickItem* item : Stage::Instance().OverlayRoot()->childItems())
        Destroy(item);
    _container.Stop();
    FrameLoop::Instance().EndAllRoutines();

    FailedSaves& saves = FailedSaves::Instance();
    saves.Finish();
    Resolve<SaveJournal>().Complete();
    saves.LogLoss();
    // The saves go before the preferences, whose last word is their own.
    Preferences::Instance().SetWriter({});
}

void Application::Launch()
{
    ProjectInstaller::InstallBindings(_container);
    BootstraperInstaller::InstallBindings(_container);
    _container.Start();

    if (Resolve<Configuration>().MemoryOverlay)
        Templates::Instance().Instantiate("MemoryOverlay", Stage::Instance().OverlayRoot());
    Stage::Instance().LoadScene(SplashSceneName);
    FrameLoop::Instance().SetPaused(false);
    FrameLoop::Instance().Step();
}
