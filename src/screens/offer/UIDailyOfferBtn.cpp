/*
 * Shows whether a daily gift waits, counts down when none does, and opens the offer popup. Update
 * polls DailyOfferManager for the state, while a click and the delayed automatic opening both end
 * in OpenOffer. Only the click is reported to analytics.
 */
#include "screens/offer/UIDailyOfferBtn.h"

#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/sound/AudioManager.h"
#include "screens/offer/DailyOfferManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfig.h"

namespace {

constexpr double AutomaticDelay = 1;

} // namespace

void UIDailyOfferBtn::Awake()
{
    SetActive(RemoteConfig->GetValueBool("_enable_ads"));
    btnOffer->Clicked.Subscribe(this, &UIDailyOfferBtn::OnClick);
    Update();
}

// The state is read every frame along with the countdown, so that the gift also appears at midnight.
void UIDailyOfferBtn::Update()
{
    const DailyOfferManager& offer = DailyOfferManager::Instance();
    const bool hasGift = offer.IsCanShowReward();
    SetActiveState(hasGift);
    if (!hasGift)
        _dailyOfferText->SetText(offer.GetTimeToNextReward());
}

void UIDailyOfferBtn::SetActiveState(bool state)
{
    activeReward->setVisible(state);
    passiveReward->setVisible(!state);
    // The flare also goes out while any popup is open, even though the gift still waits.
    _flare->setVisible(state && !UIManager->IsOpenedPopups());
}

void UIDailyOfferBtn::ShowDailyOffer()
{
    // With a setting of 3, sessions 1 and 2 are passed over. A button that is not visible opens
    // nothing by itself either.
    if (AppSettings::SessionId() < RemoteConfig->GetValueInt("show_daily_offer_session") || !btnOffer->isVisible())
        return;
    Invoke(AutomaticDelay, [this] {
        // Asked when the delay is over, since a popup may have opened meanwhile.
        if (DailyOfferManager::Instance().IsCanShowPopupDaily() && !UIManager->IsOpenedPopups())
            OpenOffer();
    });
}

void UIDailyOfferBtn::OnClick()
{
    OpenOffer();
    AnalyticsManager::Instance().OnClickDailyOffer();
}

void UIDailyOfferBtn::OpenOffer()
{
    AudioManager::Instance()->DailyRewardBtn();
    UIManager->CreateNewUIElement(UiElementType::PopupDailyOffer);
}

#include "moc_UIDailyOfferBtn.cpp"
