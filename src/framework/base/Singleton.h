#pragma once

#include "framework/base/BehaviourHelper.h"

/// A component of which there is one, made on first use unless an installer has bound it.
/// It lives in the container; TryResolve<T>() looks for it without making it.
template <class T>
class Singleton : public BehaviourHelper
{
public:
    static T& Instance() { return ::Container::Current().Shared<T>(); }

protected:
    virtual void Init() {}

    void Awake() override { Init(); }
};
