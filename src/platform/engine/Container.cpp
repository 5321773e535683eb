/*
 * Runs the life of the bound services. Start wakes components and then initializes, Stop disposes
 * and then ends components, and the destructor frees what is owned, with teardown going from the
 * last back to the first.
 */
#include "platform/engine/Container.h"

#include "platform/engine/Component.h"

namespace {
Container* current = nullptr;
}

Container::Container()
{
    Q_ASSERT_X(!current, "Container", "only one can exist at a time");
    current = this;
}

Container::~Container()
{
    Stop();
    while (!_owned.empty()) {
        // Holds the object until its keys are erased, so its destructor no longer finds itself but
        // still finds the services bound before it.
        const Owned last = std::move(_owned.back());
        _owned.pop_back();
        for (const char* key : last.Keys)
            _bindings.erase(key);
    }
    FreeDestroyedObjects();
    current = nullptr;
}

bool Container::Exists()
{
    return current != nullptr;
}

Container& Container::Current()
{
    Q_ASSERT_X(current, "Container", "there is none");
    return *current;
}

void Container::Start()
{
    _started = true;
    // Taken out first: a hook that makes a shared object comes back here, and must not run the others out of turn.
    const auto toWake = std::exchange(_toWake, {});
    const auto toInitialize = std::exchange(_toInitialize, {});
    // Recorded before any hook runs: a component that a hook makes lands behind these and is
    // therefore ended before them.
    _components.insert(_components.end(), toWake.begin(), toWake.end());
    for (Component* component : toWake)
        component->Wake();
    for (IInitializable* object : toInitialize)
        object->Initialize();
}

void Container::Stop()
{
    while (!_toDispose.empty()) {
        IDisposable* last = _toDispose.back();
        // Taken off before the call, so that a Stop from within the hook does not dispose it
        // twice.
        _toDispose.pop_back();
        last->Dispose();
    }
    while (!_components.empty()) {
        Component* last = _components.back();
        _components.pop_back();
        last->End();
    }
}

void* Container::Find(const char* key) const
{
    const auto binding = _bindings.find(key);
    // A binding whose QObject has gone counts as unbound; one without an IsAlive check is always
    // taken as present.
    if (binding == _bindings.end() || (binding->second.IsAlive && !binding->second.IsAlive()))
        return nullptr;
    return binding->second.Object;
}
