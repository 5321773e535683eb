/*
 * Builds one slot for each gift of the cycle and pays the active one after a rewarded ad. A click
 * on the active slot starts a claim, which locks the popup and asks for the ad. The ad's first
 * answer ends the wait and closes the popup through CloseAfterReward, while the claim lives on in
 * the callbacks. CloseReward then pays the gift if GetReward has marked it as earned, and opens
 * the reward popup. While no gift is to be had, Update shows the countdown and rebuilds the slots
 * once one is.
 */
#include "screens/offer/PopupDailyOffer.h"

#include "data/user/UserStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/device/SystemToolsWrapper.h"
#include "framework/popups/UIManager.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/engine/Templates.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveJournal.h"
#include "screens/rewards/PopupReward.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/localization/LocalizationManager.h"

using enum DailyOfferRewardType;

void DailyOfferReward::Initialized(int day, DailyOfferRewardType type, Callback<> onClick, Callback<> onWait)
{
    TypeReward = type;
    _onClick = std::move(onClick);
    _onWait = std::move(onWait);

    const DailyOfferManager& offer = DailyOfferManager::Instance();
    // Every slot copies the active day's gift, not its own, but only a slot of type Active goes on
    // to claim it.
    if (const DailyOfferManager::DailyConfig* active = offer.GetRewardConfig(offer.GetActiveDay()))
        _activeDailyReward = *active;
    // The day must be in the cycle, as the result is used without a check for null.
    // FillUIElementsInfo passes only such days.
    const Goods& gift = offer.GetRewardConfig(day)->Gift;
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
        StartClaim();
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

void DailyOfferReward::StartClaim()
{
    AudioManager::Instance()->DailyRewardBtn();
    // The exchange sets the flag in the same step as it tests it, so a second click during the
    // wait asks for no second ad. EndWait clears it.
    if (!_activeDailyReward || std::exchange(isProcessing, true))
        return;
    // Locks the popup before the ad is asked for, so that an answer given at once still finds the
    // lock to release.
    _onWait();
    _imageWaiter->Show();

    // The ad's answers outlive the popup, so the offer, which lives on, owns them.
    auto claim = std::make_shared<Claim>(Claim{.Slot = this, .Gift = *_activeDailyReward});
    DailyOfferManager* offer = &DailyOfferManager::Instance();
    AdsManager::Instance().ShowRewardedIfExistsOrWaitIt(
        RewardedPlacement::Daily_offer, {offer, [claim] { ShowReward(*claim); }},
        {offer, [claim] { GetReward(*claim); }}, {offer, [claim] { CloseReward(*claim); }});
    AnalyticsManager::Instance().OnClickRewardBtnActive();
}

void DailyOfferReward::ShowReward(Claim& claim)
{
    // A claim starts out unearned each time the ad shows; only GetReward turns this round.
    claim.isNeedReward = false;
    DebugLogger::Log("[PopupDailyOffer] ShowReward");
    EndWait(claim);
}

void DailyOfferReward::GetReward(Claim& claim)
{
    claim.isNeedReward = true;
    DebugLogger::Log("[PopupDailyOffer] GetReward");
    EndWait(claim);
}

void DailyOfferReward::CloseReward(Claim& claim)
{
    DebugLogger::Log(QString("[PopupDailyOffer] CloseReward = ") + (claim.isNeedReward ? "True" : "False"));
    EndWait(claim);
    // Clearing the flag while reading it means that a repeated close pays nothing more.
    if (!std::exchange(claim.isNeedReward, false))
        return;

    AudioManager::Instance()->DailyRewardComplete();
    const DailyOfferManager::DailyConfig& gift = claim.Gift;
    const QString type = DailyOfferManager::NameOf(gift.Gift.Type);
    AnalyticsManager::Instance().DailyReward(gift.Day, gift.Gift.Count, type);
    {
        // The day's mark and the gift are written together now, not when the gift's icon lands: a kill during its
        // flight left the gift paid and the day open, so that it was paid again.
        const SaveJournal::Together together;
        // Moves the active place on, which does not touch the gift paid below: the claim holds its
        // own copy.
        DailyOfferManager::Instance().SetNextReward();
        gift.Gift.Credit();
        Preferences::Instance().Save();
    }
    AnalyticsManager::Instance().DailyOfferGetReward(type);
    UIManager::Instance().CreateNewUIElement<PopupReward>(UiElementType::PopupReward)->Initialized(gift, {});
}

void DailyOfferReward::EndWait(const Claim& claim)
{
    // Each of the ad's answers comes through here, and the later ones may find the slot already
    // gone with its popup.
    DailyOfferReward* slot = claim.Slot;
    if (!slot)
        return;
    slot->_imageWaiter->Hide();
    slot->isProcessing = false;
    // Comes last because it closes the popup, and the slot with it.
    slot->_onClick();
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

    // Update can call this method again, so the slots of the earlier fill are removed first.
    for (QObject* slot : std::exchange(_dailyOfferRewards, {}))
        Destroy(slot);
    for (int day = 0; day < std::ssize(offer.Cycle()); ++day) {
        // With place 2 active in a cycle of four, 0 and 1 are Complete, 3 is Lock, and 2 is Active
        // only if today's gift is still to be had, otherwise Lock.
        const DailyOfferRewardType type = day < active ? Complete : day == active && _hasGift ? Active : Lock;
        auto* slot = Templates::Instance().Instantiate<DailyOfferReward>(*_slot, _grid);
        slot->Initialized(day, type, {this, &PopupDailyOffer::CloseAfterReward}, {this, &PopupDailyOffer::WaitAction});
        _dailyOfferRewards.push_back(slot->SceneObject());
    }
}

void PopupDailyOffer::Update()
{
    const DailyOfferManager& offer = DailyOfferManager::Instance();
    // Catches the new day while the popup is open. The refill sets _hasGift, so it does not run
    // again on the next frame.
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
    // Must be cleared before Close, which does nothing while CanClose is false.
    _isWait = false;
    Close();
}

#include "moc_PopupDailyOffer.cpp"
