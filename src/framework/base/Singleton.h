#pragma once

#include "framework/base/BehaviourHelper.h"
#include "platform/engine/Stage.h"

#include <QQuickItem>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>

/// A component of which there is one: the one that an installer has bound or a scene holds, or else one made on
/// first use. It lives in the container; TryResolve<T>() looks for it without making it.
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
        if (!state._instance)
            state._instance = FindOrMake();
        return state._instance;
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
        Ref<T> _instance;
        bool applicationIsQuitting = false;
    };

    /// What the container holds first, then the shown components of the scene and of the overlay.
    static std::vector<T*> FindActive()
    {
        std::vector<T*> found;
        if (T* bound = ::Container::Current().Find<T>())
            found.push_back(bound);
        if (const Stage* stage = TryResolve<Stage>()) {
            for (QObject* root :
                 {static_cast<QObject*>(stage->UiRoot()), static_cast<QObject*>(stage->OverlayRoot())}) {
                if (!root)
                    continue;
                for (const Ref<T>& component : ComponentsUnder<T>(root)) {
                    const QQuickItem* item = component->Item();
                    if ((!item || item->isVisible()) && std::ranges::find(found, component.Get()) == found.end())
                        found.push_back(component.Get());
                }
            }
        }
        return found;
    }

    static T* FindOrMake()
    {
        const std::vector<T*> found = FindActive();
        if (found.size() > 1) {
            qCritical("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                      "Reopenning the scene might fix it.");
        } else if (found.empty()) {
            T& made = ::Container::Current().Shared<T>();
            made.setObjectName(QString::fromStdString("(singleton) " + TypeName()));
            return &made;
        } else {
            qInfo("[Singleton] Using instance already created: %s",
                  qUtf8Printable(found.front()->SceneObject()->objectName()));
        }
        // One that a scene holds is bound for as long as it lives, so that TryResolve finds it too.
        if (!::Container::Current().Find<T>())
            ::Container::Current().Provide<T>(*found.front());
        return found.front();
    }

    static std::string TypeName()
    {
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
        return status == 0 ? name.get() : typeid(T).name();
    }

    static inline std::recursive_mutex _lock;
};
