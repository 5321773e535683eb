#pragma once

#include "platform/engine/Container.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Configuration.h"

#include <QSize>

/// What a run of the game is given from outside.
struct LaunchOptions
{
    AppFolders Folders;
    Configuration Settings;
    QSize WindowSize{540, 960};
    /// The link that the program was started with, if any.
    QString Link;
};

/// The whole game, from its window to its last service. It does not step itself: the program gives it a FrameTimer,
/// and a test steps it by hand.
class Application
{
public:
    /// Sets what Qt must know before its own application object is made.
    static void PrepareProcess();

    /// Builds the engine and binds the ports. What `bindPorts` binds takes the place of the desktop's adapters.
    /// Throws std::runtime_error when the shipped files are missing.
    explicit Application(const LaunchOptions& options, const std::function<void(Container&)>& bindPorts = {});
    /// Pauses, which saves what is unsaved, and ends the scene while the services still stand.
    ~Application();

    /// Starts the game's services and opens the splash scene.
    void Launch();

private:
    Container _container;
};
