#pragma once

#include "framework/base/BehaviourHelper.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>

/// A component of which there is one, made on first use unless an installer has bound it.
/// It lives in the container; TryResolve<T>() looks for it without making it.
///
/// Once the one component has been destroyed, Instance() gives null for as long as its container lasts, so that a
/// caller in the teardown cannot bring back a service that has just gone.
template <class T>
class Singleton : public BehaviourHelper
{
public:
    static T* Instance()
    {
        const std::lock_guard lock(_lock);
        auto& state = ::Container::Current().Shared<State>();
        if (state.applicationIsQuitting) {
            qWarning("[Singleton] Instance '%s' already destroyed on application quit. Won't create again - returning "
                     "null.",
                     TypeName().c_str());
            return nullptr;
        }
        return &::Container::Current().Shared<T>();
    }

protected:
    virtual void Init() {}

    void Awake() override { Init(); }
    void OnDestroy() override
    {
        if (::Container::Exists())
            ::Container::Current().Shared<State>().applicationIsQuitting = true;
    }

private:
    /// Kept in the container, so that a second application in the same process starts afresh.
    struct State
    {
        bool applicationIsQuitting = false;
    };

    static std::string TypeName()
    {
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
        return status == 0 ? name.get() : typeid(T).name();
    }

    static inline std::recursive_mutex _lock;
};
