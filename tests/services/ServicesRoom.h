#pragma once

#include "platform/engine/FrameLoop.h"
#include "startup/Installers.h"
#include "support/GameHarness.h"
#include "support/fakes/FakeServiceSdk.h"

#include <gmock/gmock.h>

/// The long-lived services without a scene, so that no splash drives them.
class ServicesRoom : public testing::Test
{
protected:
    /// Binds the services and runs their start-up hooks. No frame has passed yet.
    void StartServices()
    {
        Game.StartEngine();
        ProjectInstaller::InstallBindings(Container::Current());
        BootstraperInstaller::InstallBindings(Container::Current());
        Container::Current().Start();
        FrameLoop::Instance().SetPaused(false);
    }

    void UseFakeSdk()
    {
        Game.BindPorts = [this](Container& container) { Sdk.ProvideIn(container); };
    }

    FakeServiceSdk Sdk;
    GameHarness Game;
    /// Owns the test's callbacks.
    QObject Owner;
};
