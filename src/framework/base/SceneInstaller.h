#pragma once

#include "platform/engine/Component.h"

/// Binds the services of one scene, for as long as the scene lasts.
/// Declare it last in the scene's template: it then wakes before the components that need them.
class SceneInstaller : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    virtual void InstallBindings(Container& container) = 0;

    void Awake() override { InstallBindings(Container::Current()); }
};

/// The game scene's installer. The match's services come with the game, so it binds nothing of its own.
class GameInstaller : public SceneInstaller
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void InstallBindings(Container& /*container*/) override {}
};

/// The installer of the scene in which the services start. They are the application's, so it binds nothing of its own.
class ServicesInstaller : public SceneInstaller
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void InstallBindings(Container& /*container*/) override {}
};
