#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Stage.h"

/// Repeats the coming and going of scenes as events of its own.
class BehaviourManager : public Component, public IInitializable
{
public:
    void Initialize() override
    {
        Stage::Instance().SceneLoaded.Subscribe(this, [this] { OnSceneLoadedSignal.Raise(); });
        Stage::Instance().SceneUnloaded.Subscribe(this, [this] { OnSceneUnloadedSignal.Raise(); });
    }

    Event<> OnSceneLoadedSignal;
    Event<> OnSceneUnloadedSignal;
};
