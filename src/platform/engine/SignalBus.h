#pragma once

#include "platform/engine/Container.h"
#include "platform/engine/Event.h"

#include <stdexcept>
#include <typeindex>

/// Carries signals, which are plain values, between objects that do not know each other.
/// A signal must be declared before it is fired or followed; it need not have followers.
class SignalBus : public SingleInstance<SignalBus>
{
public:
    template <class Signal>
    void Declare()
    {
        _events.try_emplace(typeid(Signal), std::make_shared<Event<const Signal&>>());
    }

    template <class Signal, class Owner, class Function>
    void Subscribe(Owner* owner, Function function)
    {
        EventOf<Signal>().Subscribe(owner, std::move(function));
    }

    template <class Signal>
    void Unsubscribe(const QObject* owner)
    {
        EventOf<Signal>().Unsubscribe(owner);
    }

    template <class Signal>
    void Fire(const Signal& signal)
    {
        EventOf<Signal>().Raise(signal);
    }

private:
    template <class Signal>
    Event<const Signal&>& EventOf()
    {
        const auto event = _events.find(typeid(Signal));
        if (event == _events.end())
            throw std::logic_error(std::string("Undeclared signal ") + typeid(Signal).name());
        return *static_cast<Event<const Signal&>*>(event->second.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> _events;
};
