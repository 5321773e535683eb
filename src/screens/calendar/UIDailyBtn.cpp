/*
 * Shows today's puzzle on the menu and starts it on a tap, or asks for the calendar once it is
 * solved. Update compares the clock with the date last shown, so the storage and the reward table
 * are read only when the day changes.
 */
#include "screens/calendar/UIDailyBtn.h"

#include "data/user/UserStorage.h"
#include "framework/popups/UIManager.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/ports/IClock.h"
#include "screens/calendar/DailyPuzzle.h"

namespace {

constexpr float WholePercent = 100;

} // namespace

void UIDayIcon::Update()
{
    _dayLabel->SetText(QString::number(Resolve<IClock>().Today().day()));
}

void UIDailyBtn::Awake()
{
    _button->Clicked.Subscribe(this, &UIDailyBtn::PlayDailyLevel);
    // _today is still invalid here, so this first call fills the button at once.
    Update();
}

void UIDailyBtn::Update()
{
    if (Resolve<IClock>().Today() != _today)
        ShowToday();
    // Set on each update, as popups open and close without the day changing.
    _effectParticle->setVisible(_hasReward && !UIManager->IsOpenedPopups());
}

void UIDailyBtn::ShowToday()
{
    _today = Resolve<IClock>().Today();
    const UserStorage& user = UserStorage::Instance();
    const bool isSolved = user.IsDailyComplete(_today);
    const float share = user.GetDailyCompletePercent();
    _progressTexture->SetValue(share);
    _progressLabel->setVisible(isSolved);
    // The cast cuts the fraction off: a share of 0.967 reads 96%, and 100% appears only for a full
    // share.
    _progressLabel->SetText(QString::number(static_cast<int>(share * WholePercent)) + '%');

    // A solved day gets an empty reward, which hides the icon and the effect just as a day that
    // pays nothing does.
    const DailyPuzzle::Reward reward =
        isSolved ? DailyPuzzle::Reward() : DailyPuzzle::RewardsOf(_today.month()).value(_today.day());
    _hasReward = !reward.Picture.isEmpty();
    _rewardIcon->setVisible(_hasReward);
    _rewardIcon->SetSource(reward.Picture);
    _rewardCountLabel->SetText(reward.Text);
}

void UIDailyBtn::PlayDailyLevel()
{
    AudioManager::Instance()->DailyRewardBtn();
    // Asked at the tap, not remembered from ShowToday, so a puzzle solved since then opens the
    // calendar.
    if (UserStorage::Instance().IsDailyComplete(_today))
        CalendarWanted.Raise();
    else
        DailyPuzzle::Play(_today);
}

#include "moc_UIDailyBtn.cpp"
