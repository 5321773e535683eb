#pragma once

#include "platform/engine/Lifetime.h"

#include <functional>
#include <memory>

/// A function with an owner. Calling it does nothing when it is empty or its owner has gone.
///
///     Callback<bool> a{this, [this](bool success) { ... }};
///     Callback<bool> b{this, &Shop::OnPaid};   // the function may also leave all the arguments out
template <class... Args>
class Callback
{
public:
    Callback() = default;

    template <std::derived_from<QObject> Owner, class Function>
    Callback(Owner* owner, Function function)
        : _owner(owner), _function(std::make_shared<Target>(Adapt(owner, std::move(function))))
    {}

    /// Whether a call would reach the function.
    explicit operator bool() const { return _function && _owner.Get(); }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        // The function may reassign or destroy this very callback.
        const std::shared_ptr<Target> function = _function;
        (*function)(std::forward<Args>(args)...);
    }

    const QObject* Owner() const { return _owner.Get(); }

private:
    using Target = std::function<void(Args...)>;

    template <class Owner, class Function>
    static Target Adapt([[maybe_unused]] Owner* owner, Function function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return Adapt(owner, std::bind_front(function, owner));
        else if constexpr (std::invocable<Function&, Args...>)
            return function;
        else
            return [function = std::move(function)](Args...) mutable { function(); };
    }

    Ref<QObject> _owner;
    std::shared_ptr<Target> _function;
};
