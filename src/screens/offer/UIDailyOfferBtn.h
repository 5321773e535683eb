#pragma once

#include "framework/base/BehaviourHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

/// The menu's button of the daily offer. It shows that a gift waits, or counts down to the next.
class UIDailyOfferBtn : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnOffer MEMBER btnOffer)
    Q_PROPERTY(QQuickItem* activeReward MEMBER activeReward)
    Q_PROPERTY(QQuickItem* passiveReward MEMBER passiveReward)
    Q_PROPERTY(Label* dailyOfferText MEMBER _dailyOfferText)
    Q_PROPERTY(QQuickItem* flare MEMBER _flare)

public:
    /// Opens the offer unasked, a second from now: once a day, and not in the player's first sessions.
    void ShowDailyOffer();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetActiveState(bool state);
    void OnClick();
    void OpenOffer();

    Button* btnOffer = nullptr;
    QQuickItem* activeReward = nullptr;
    QQuickItem* passiveReward = nullptr;
    Label* _dailyOfferText = nullptr;
    QQuickItem* _flare = nullptr;
};
