#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Stage.h"

/// Repeats the coming and going of scenes as events of its own. Its hooks end with it.
class BehaviourManager : public Component, public IInitializable
{
public:
    void Initialize() override
    {
        Stage::Instance().SceneLoaded.Subscribe(this, &BehaviourManager::OnSceneLoaded);
        Stage::Instance().SceneUnloaded.Subscribe(this, &BehaviourManager::OnSceneUnloaded);
    }

    void OnSceneLoaded() { OnSceneLoadedSignal.Raise(); }
    void OnSceneUnloaded() { OnSceneUnloadedSignal.Raise(); }

    Event<> OnSceneLoadedSignal;
    Event<> OnSceneUnloadedSignal;
};
