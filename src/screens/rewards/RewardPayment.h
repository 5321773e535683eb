#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Component.h"

/// What is owed at the end of a reward's flight. It is paid exactly once: when it is settled, when the object that
/// holds it goes, or when the application is left, whichever comes first.
class RewardPayment : public Component
{
public:
    /// The owner of `pay` must outlive the scene. The result reads as null once the reward is paid.
    static Ref<RewardPayment> Owe(QObject* holder, Callback<> pay);

    void HandTo(QObject* holder) { setParent(holder); }
    void Settle() { Destroy(this); }

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { _pay(); }

private:
    Callback<> _pay;
};
