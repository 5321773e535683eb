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
