#pragma once

#include "platform/engine/Callback.h"

#include <vector>

/// A list of callbacks, raised in subscription order. A subscription ends by itself when its owner or the event dies.
///
/// Handlers may subscribe, unsubscribe or destroy anything, the event included: one that was added during a raise is
/// first called by the next raise, and one that was removed is not called any more.
template <class... Args>
class Event
{
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// `function` is whatever a Callback takes: a lambda or a member function of the owner.
    template <std::derived_from<QObject> Owner, class Function>
    void Subscribe(Owner* owner, Function function)
    {
        Subscribe(Handler(owner, std::move(function)));
    }

    void Subscribe(Callback<Args...> handler)
    {
        std::erase_if(_handlers, [](const auto& each) { return !*each; });
        _handlers.push_back(std::make_shared<Handler>(std::move(handler)));
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const QObject* owner)
    {
        for (const auto& handler : _handlers) {
            if (handler->Owner() == owner)
                *handler = {};
        }
    }

    void Clear()
    {
        for (const auto& handler : std::exchange(_handlers, {}))
            *handler = {};
    }

    void Raise(Args... args) const
    {
        const auto handlers = _handlers;
        for (const auto& handler : handlers)
            (*handler)(args...);
    }

private:
    using Handler = Callback<Args...>;

    std::vector<std::shared_ptr<Handler>> _handlers;
};
