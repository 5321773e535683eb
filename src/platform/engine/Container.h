#pragma once

#include "platform/engine/Lifetime.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class Component;

/// The container's start-up hook: called once, in the order of binding, when everything is bound.
class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// The container's teardown hook: called once, last bound first, when it stops and before any bound component ends.
class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Owns the long-lived services and finds them by type. There is one at a time; whatever would otherwise be a static
/// variable lives in it, so that an application can be built and torn down more than once in a process.
///
/// Objects are freed last bound first. A constructor only stores what it is given: the work begins in a component's
/// creation hook or in IInitializable::Initialize, when every service can be resolved.
class Container
{
public:
    Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    static bool Exists();
    static Container& Current();

    /// Makes the single T and binds it as itself and as each of `Interfaces`.
    template <class T, class... Interfaces, class... Args>
    T& Bind(Args&&... args)
    {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        _owned.push_back({object, {&TypeKey<T>, &TypeKey<Interfaces>...}});
        Provide<T, Interfaces...>(*object);
        if constexpr (std::derived_from<T, Component>)
            _toWake.push_back(object.get());
        if constexpr (std::derived_from<T, IInitializable>)
            _toInitialize.push_back(object.get());
        if constexpr (std::derived_from<T, IDisposable>)
            _toDispose.push_back(object.get());
        return *object;
    }

    /// Binds an adapter to a port, unless something, such as a test's fake, is bound to the port already.
    template <class Port, class Adapter, class... Args>
    void BindDefault(Args&&... args)
    {
        if (!Find<Port>())
            Bind<Adapter, Port>(std::forward<Args>(args)...);
    }

    /// Binds an object that someone else owns. The binding of a QObject ends when it is destroyed, which is how a
    /// scene's installer binds for the life of its scene.
    template <class T, class... Interfaces>
    void Provide(T& object)
    {
        std::function<bool()> isAlive;
        if constexpr (std::derived_from<T, QObject>)
            isAlive = [guard = Ref<QObject>(&object)] { return guard.Get() != nullptr; };
        _bindings[&TypeKey<T>] = {&object, isAlive};
        ((_bindings[&TypeKey<Interfaces>] = {static_cast<Interfaces*>(&object), isAlive}), ...);
    }

    /// What is bound as T, or null. A forward declaration of T is enough.
    template <class T>
    T* Find() const
    {
        return static_cast<T*>(Find(&TypeKey<T>));
    }

    /// The single T, made on first use.
    template <class T>
    T& Shared()
    {
        if (T* existing = Find<T>())
            return *existing;
        T& object = Bind<T>();
        if (_started)
            Start();
        return object;
    }

    /// Runs the creation hooks, then the start-up hooks, of everything bound since the last call.
    void Start();
    /// Runs the teardown hooks, then the destruction hooks of the bound components, while all the services still stand.
    void Stop();

private:
    struct Binding
    {
        void* Object = nullptr;
        std::function<bool()> IsAlive;
    };

    struct Owned
    {
        std::shared_ptr<void> Object;
        std::vector<const char*> Keys;
    };

    /// Only its address matters. Unlike typeid, it exists for an incomplete type.
    template <class T>
    static inline char TypeKey = 0;

    void* Find(const char* key) const;

    std::unordered_map<const char*, Binding> _bindings;
    std::vector<Owned> _owned;
    std::vector<Component*> _toWake;
    std::vector<Component*> _components;
    std::vector<IInitializable*> _toInitialize;
    std::vector<IDisposable*> _toDispose;
    bool _started = false;
};

/// What is bound as T, or null: for a seam that may have nothing on its other side.
template <class T>
T* TryResolve()
{
    return Container::Current().Find<T>();
}

/// What is bound as T. Asking for something that no installer binds is a programming error.
template <class T>
T& Resolve()
{
    T* object = TryResolve<T>();
    if (!object)
        qFatal("Nothing is bound for %s", Q_FUNC_INFO);
    return *object;
}

/// Gives a service that an installer binds its `Instance()`.
template <class T>
class SingleInstance
{
public:
    static T& Instance() { return Resolve<T>(); }
};
