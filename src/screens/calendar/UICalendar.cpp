#include "screens/calendar/UICalendar.h"

#include "data/user/UserStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/base/IPopupSounds.h"
#include "framework/constants/DateTimeExtensions.h"
#include "framework/settings/PreferencesWrapper.h"
#include "platform/engine/Templates.h"
#include "platform/ports/IClock.h"
#include "platform/ports/IDevice.h"
#include "screens/calendar/UIDayCalendar.h"
#include "services/localization/LocalizationManager.h"

namespace {

constexpr int DaysInWeek = 7;
constexpr int CountDays = 42;
constexpr auto SelectedDayKey = "calendar_select_day";
constexpr auto StoredFormat = "dd.MM.yyyy";

QLocale Culture()
{
    return QLocale(Resolve<IDevice>().Locale());
}

QString ShownDate(QDate date)
{
    static const QRegularExpression separators("[./-]");
    const QString separator = separators.match(Culture().dateFormat(QLocale::ShortFormat)).captured();
    return date.toString("dd/MM/yyyy").replace('/', separator.isEmpty() ? "/" : separator);
}

QDate FirstOfMonth(QDate date)
{
    return {date.year(), date.month(), 1};
}

} // namespace

void UICalendar::Awake()
{
    Templates& templates = Templates::Instance();
    for (int column = 0; column < DaysInWeek; ++column)
        _dayTitles.push_back(templates.Instantiate<UIDayTitle>(*_dayTitle, _titles));
    for (int cell = 0; cell < CountDays; ++cell) {
        const QString name = QString("A%1").arg(cell, 2, 10, QChar('0'));
        DaysCalendar.push_back(templates.Instantiate<UIDayCalendar>(*_dayCalendar, _table, {{"objectName", name}}));
    }

    _nextMonth->Clicked.Subscribe(this, [this] { MoveMonth(1); });
    _previousMonth->Clicked.Subscribe(this, [this] { MoveMonth(-1); });
    _nextButton->Clicked.Subscribe(this, &UICalendar::PlayDailyLevel);
    LocalizationManager->LockitUpdated.Subscribe(this, &UICalendar::CreateCalendar);

    DebugLogger::Log("StartOfWeek = " + QLocale::c().dayName(Culture().firstDayOfWeek()));
    OpenOnThisMonth();
}

void UICalendar::Update()
{
    if (Resolve<IClock>().Today() != _today)
        OpenOnThisMonth();
}

void UICalendar::OpenOnThisMonth()
{
    _today = Resolve<IClock>().Today();
    iMonth = FirstOfMonth(_today);
    _isYearShown = false;
    _date = StoredDate();
    CreateCalendar();
}

QDate UICalendar::StoredDate() const
{
    const QDate date = QDate::fromString(PreferencesWrapper::GetString(SelectedDayKey), StoredFormat);
    return date >= FirstOfMonth(_today) && date <= _today ? date : _today;
}

void UICalendar::MoveMonth(int months)
{
    PlayPopupSound(ListUIEffectType::ButtonClick3);
    iMonth = iMonth.addMonths(months);
    _isYearShown = months > 0;
    CreateCalendar();
}

void UICalendar::CreateCalendar()
{
    const QMap<int, DailyPuzzle::Reward> rewards = DailyPuzzle::RewardsOf(iMonth.month());
    const QDate firstCell = iMonth.addDays(-DateTimeExtensions::StartOfWeek(iMonth, Culture().firstDayOfWeek()));
    for (int column = 0; column < DaysInWeek; ++column) {
        const int dayOfWeek = firstCell.addDays(column).dayOfWeek();
        _dayTitles[column]->Init(dayOfWeek, iMonth == FirstOfMonth(_today) && dayOfWeek == _today.dayOfWeek());
    }
    for (int cell = 0; cell < CountDays; ++cell) {
        const QDate date = firstCell.addDays(cell);
        if (date.month() == iMonth.month())
            DaysCalendar[cell]->Init(date, rewards.value(date.day()), {this, &UICalendar::ChangeDay});
        else
            DaysCalendar[cell]->Init({}, {}, {});
    }
    ShowHeader();
    ChangeDay(_date);
}

void UICalendar::ShowHeader()
{
    const QString month = LocalizationManager->GetString("mounth_" + QString::number(iMonth.month() - 1));
    HeaderLabel->SetText(_isYearShown ? month + ' ' + QString::number(iMonth.year()) : month);

    int solved = 0;
    for (int day = 0; day < iMonth.daysInMonth(); ++day)
        solved += UserStorage::Instance().IsDailyComplete(iMonth.addDays(day));
    _solvedLabel->SetText(LocalizationManager->Format("calendar_solved", solved, iMonth.daysInMonth()));
}

void UICalendar::ChangeDay(QDate date)
{
    _date = date;
    PreferencesWrapper::SetString(SelectedDayKey, date.toString(StoredFormat));
    for (UIDayCalendar* cell : DaysCalendar)
        cell->SetSelected(date);

    const bool isSolved = UserStorage::Instance().IsDailyComplete(date);
    _nextButton->setEnabled(!isSolved);
    _nextButton->SetText(
        LocalizationManager->Format(isSolved ? "calendar_day_solved" : "calendar_play", ShownDate(date)));
}

void UICalendar::PlayDailyLevel()
{
    PlayPopupSound(ListUIEffectType::ButtonClick3);
    DailyPuzzle::Play(_date);
}

#include "moc_UICalendar.cpp"
