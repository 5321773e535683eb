#include "screens/rewards/RewardPayment.h"

Ref<RewardPayment> RewardPayment::Owe(QObject* holder, Callback<> pay)
{
    auto* payment = AddComponent<RewardPayment>(holder);
    payment->_pay = std::move(pay);
    return payment;
}

void RewardPayment::OnApplicationPause(bool paused)
{
    // A game in the background may be ended without another word.
    if (paused)
        Settle();
}
