#include "screens/offer/PopupDailyOffer.h"

#include "framework/device/SystemToolsWrapper.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/engine/Templates.h"
#include "screens/offer/DailyOfferManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/localization/LocalizationManager.h"

using enum DailyOfferRewardType;

void DailyOfferReward::Initialized(int day, DailyOfferRewardType type, Callback<> onClick, Callback<> onWait)
{
    TypeReward = type;
    _onClick = std::move(onClick);
    _onWait = std::move(onWait);

    const Goods& gift = DailyOfferManager::Instance().GetRewardConfig(day)->Gift;
    _dayLabel->SetText(LocalizationManager->Format("daily_offer_day", day + 1));
    _rewardSprite->SetSource(gift.Picture());
    _rewardCount->SetText(QString::number(gift.Count));
    _activeView->setVisible(type == Active);
    _completeView->setVisible(type == Complete);
    _lockView->setVisible(type == Lock);
    _button->Clicked.Subscribe(this, &DailyOfferReward::OnClickBtn);
}

void DailyOfferReward::OnClickBtn()
{
    if (TypeReward == Active) {
        Claim();
        return;
    }

    const bool isLocked = TypeReward == Lock;
    AudioManager::Instance()->DailyRewardBtnError();
    SystemToolsWrapper::Toast(
        LocalizationManager->GetString(isLocked ? "toast_daily_offer_lock" : "toast_daily_offer_complete"), true);
    if (isLocked)
        AnalyticsManager::Instance().OnClickRewardBtnLock();
    else
        AnalyticsManager::Instance().OnClickRewardBtnComplete();
}

void DailyOfferReward::Claim()
{
    AudioManager::Instance()->DailyRewardBtn();
    if (std::exchange(isProcessing, true))
        return;
    _onWait();
    _imageWaiter->Show();
    DailyOfferManager::Instance().Claim(_onClick);
    AnalyticsManager::Instance().OnClickRewardBtnActive();
}

void PopupDailyOffer::Close()
{
    if (CanClose())
        PopupBase::Close();
}

void PopupDailyOffer::FillUIElementsInfo()
{
    const DailyOfferManager& offer = DailyOfferManager::Instance();
    const int active = offer.GetActiveDay();
    _hasGift = offer.IsCanShowReward();

    for (QObject* slot : std::exchange(_dailyOfferRewards, {}))
        Destroy(slot);
    for (int day = 0; day < std::ssize(offer.Cycle()); ++day) {
        const DailyOfferRewardType type = day < active ? Complete : day == active && _hasGift ? Active : Lock;
        auto* slot = Templates::Instance().Instantiate<DailyOfferReward>(*_slot, _grid);
        slot->Initialized(day, type, {this, &PopupDailyOffer::CloseAfterReward}, {this, &PopupDailyOffer::WaitAction});
        _dailyOfferRewards.push_back(slot->SceneObject());
    }
}

void PopupDailyOffer::Update()
{
    const DailyOfferManager& offer = DailyOfferManager::Instance();
    if (!_hasGift && offer.IsCanShowReward())
        FillUIElementsInfo();
    _description->SetText(_hasGift ? LocalizationManager->GetString("daily_offer_desc")
                                   : LocalizationManager->Format("daily_offer_next", offer.GetTimeToNextReward()));
}

void PopupDailyOffer::WaitAction()
{
    _isWait = true;
    BtnClose->setEnabled(false);
}

void PopupDailyOffer::CloseAfterReward()
{
    _isWait = false;
    Close();
}

#include "moc_PopupDailyOffer.cpp"
