#include "screens/rewards/RewardPayment.h"

#include "platform/engine/FrameLoop.h"

Ref<RewardPayment> RewardPayment::Owe(QObject* holder, Callback<> pay)
{
    const Ref<RewardPayment> payment = AddComponent<RewardPayment>(holder);
    payment->_pay = std::move(pay);
    // The pause itself may have brought the reward about, and is not announced a second time.
    if (FrameLoop::Instance().IsPaused())
        payment->Settle();
    return payment;
}

void RewardPayment::OnApplicationPause(bool paused)
{
    // A game in the background may be ended without another word.
    if (paused)
        Settle();
}
