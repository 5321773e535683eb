/*
 * Holds the state of a calendar cell and of a column heading for their templates to draw. The
 * calendar calls Init again for each month it shows, then SetSelected, and a tap is either passed
 * to its callback or answered with a toast giving the reason.
 */
#include "screens/calendar/UIDayCalendar.h"

#include "data/user/UserStorage.h"
#include "framework/device/SystemToolsWrapper.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/ports/IClock.h"
#include "services/localization/LocalizationManager.h"

namespace {

constexpr qsizetype LongestDayName = 3;

} // namespace

void UIDayCalendar::Awake()
{
    _button->Clicked.Subscribe(this, &UIDayCalendar::OnClick);
}

void UIDayCalendar::Init(QDate date, const DailyPuzzle::Reward& reward, Callback<QDate> onClick)
{
    const QDate today = Resolve<IClock>().Today();
    _day = date;
    _reward = reward;
    _onClick = std::move(onClick);
    _isToday = date == today;
    isComplete = date.isValid() && UserStorage::Instance().IsDailyComplete(date);
    // On 15 May the unsolved days from the 1st to the 15th pass; 30 April and 16 May do not. An
    // invalid date fails the lower bound, so a blank cell is never playable.
    _isPlayable = !isComplete && date <= today && date >= QDate(today.year(), today.month(), 1);
    Q_EMIT changed();
}

void UIDayCalendar::SetSelected(QDate date)
{
    // Whole dates are compared, so the same day number in another month is not marked.
    isSelect = date == _day;
    Q_EMIT selectedChanged();
}

void UIDayCalendar::OnClick()
{
    if (_isPlayable) {
        AudioManager::Instance()->DailyRewardBtn();
        _onClick(_day);
        return;
    }

    const bool isAhead = _day > Resolve<IClock>().Today();
    // The order decides when two reasons apply: a solved day of an earlier month is reported as
    // solved, not as over.
    const char* reason = isAhead      ? "toast_daily_offer_lock"
                         : isComplete ? "toast_daily_offer_complete"
                                      : "toast_daily_month_over";
    SystemToolsWrapper::Toast(LocalizationManager->GetString(reason), true);
    AudioManager::Instance()->DailyRewardBtnError();
}

void UIDayTitle::Init(int dayOfWeek)
{
    _dayOfWeek = dayOfWeek;
    const QString name = LocalizationManager->GetString("weekday_" + QString::number(_dayOfWeek));
    // first() must not be asked for more than the name holds, hence the minimum. "Monday" becomes
    // "Mon...", while a two-letter name stays whole before the dots.
    _dayLabel->SetText(name.first(std::min(name.size(), LongestDayName)) + "...");
    _back->setVisible(_dayOfWeek == Resolve<IClock>().Today().dayOfWeek());
}

#include "moc_UIDayCalendar.cpp"
