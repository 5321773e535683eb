#pragma once

#include "framework/base/BehaviourHelper.h"

class ISubscribe
{
public:
    virtual ~ISubscribe() = default;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
};

/// The same contract for a single instance.
class ISubscribeSingleton
{
public:
    virtual ~ISubscribeSingleton() = default;
    virtual void Subscribe() = 0;
    virtual void UnSubscribe() = 0;
};

/// A component that sets itself up and hooks itself to events when it is created.
class HelpSubscribe : public BehaviourHelper, public ISubscribe
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using BehaviourHelper::BehaviourHelper;

    /// Subscriptions end with their owner, so this is only for what else Subscribe did.
    void Unsubscribe() override {}

protected:
    virtual void Init() = 0;

    void Awake() override
    {
        Init();
        Subscribe();
    }
    void OnDestroy() override { Unsubscribe(); }
};
