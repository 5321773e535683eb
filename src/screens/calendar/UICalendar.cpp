/*
 * Builds the month grid once and refills it whenever the month, the language or the day changes.
 * CreateCalendar is the centre of this: it deals dates to the cells, redraws the header and ends
 * in ChangeDay, which marks the chosen date and sets up the play button. Paging moves only the
 * month shown, while the chosen date stays until a playable cell is tapped or the day changes. The
 * choice goes through the preferences, and StoredDate decides whether it still holds.
 */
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
// Six weeks, the most a month can touch: 31 days that begin in the last column need 6 + 31 = 37
// cells, which is more than five rows hold.
constexpr int countDays = 42;
constexpr auto SelectedDayKey = "calendar_select_day";
constexpr auto StoredFormat = "dd.MM.yyyy";

QLocale Culture()
{
    // The device's locale rules the first day of the week and the date separator. The names of the
    // months follow the game's language instead, and the two may differ.
    return QLocale(Resolve<IDevice>().Locale());
}

QString ShownDate(QDate date)
{
    // Only the separator is taken from the locale; the order stays day, month, year. 5 March 2024
    // becomes "05.03.2024" where short dates use dots, and "05/03/2024" where they use slashes or
    // none of the three signs.
    static const QRegularExpression separators("[./-]");
    const QString separator = separators.match(Culture().dateFormat(QLocale::ShortFormat)).captured();
    return date.toString("dd/MM/yyyy").replace('/', separator.isEmpty() ? "/" : separator);
}

QDate FirstOfMonth(QDate date)
{
    return {date.year(), date.month(), 1};
}

/// As a heading begins, with a capital.
QStringList MonthNames()
{
    constexpr int MonthsInYear = 12;
    const QLocale language(LocalizationManager::CurrentLocale());
    QStringList names;
    for (int month = 1; month <= MonthsInYear; ++month) {
        // The standalone form, as some languages inflect a month's name inside a date. The capital
        // is made by the language's own rules.
        const QString name = language.standaloneMonthName(month, QLocale::LongFormat);
        names += language.toUpper(name.left(1)) + name.mid(1);
    }
    return names;
}

} // namespace

void UICalendar::Awake()
{
    Templates& templates = Templates::Instance();
    for (int column = 0; column < DaysInWeek; ++column)
        _dayTitles.push_back(templates.Instantiate<UIDayTitle>(*_dayTitle, _titles));
    for (int cell = 0; cell < countDays; ++cell) {
        const QString name = QString("A%1").arg(cell, 2, 10, QChar('0'));
        DaysCalendar.push_back(templates.Instantiate<UIDayCalendar>(*_dayCalendar, _table, {{"objectName", name}}));
    }

    _nextMonth->Clicked.Subscribe(this, &UICalendar::nextMonth);
    _previousMonth->Clicked.Subscribe(this, &UICalendar::previousMonth);
    _nextButton->Clicked.Subscribe(this, &UICalendar::PlayDailyLevel);
    LocalizationManager->LockitUpdated.Subscribe(this, [this] {
        Months = MonthNames();
        CreateCalendar();
    });
    // Comes last, because filling the calendar indexes the titles and cells created above.
    OpenOnThisMonth();
}

void UICalendar::Update()
{
    // Notices midnight while the page is open. The grid then returns to the current month, even if
    // another one was being looked at.
    if (Resolve<IClock>().Today() != _today)
        OpenOnThisMonth();
}

void UICalendar::OpenOnThisMonth()
{
    // The order matters: CreateMonths sets the _today that StoredDate compares with, and
    // CreateCalendar needs the resulting _date.
    CreateMonths();
    _date = StoredDate();
    CreateCalendar();
}

void UICalendar::CreateMonths()
{
    _today = Resolve<IClock>().Today();
    _configs = DailyPuzzle::RewardsOf(_today.month());
    Months = MonthNames();
    DebugLogger::Log("StartOfWeek = " + QLocale::c().dayName(Culture().firstDayOfWeek()));
    iMonth = FirstOfMonth(_today);
    _isYearShown = false;
}

QDate UICalendar::StoredDate() const
{
    const QString stored = PreferencesWrapper::GetString(SelectedDayKey);
    const QDate date = QDate::fromString(stored, StoredFormat);
    // With nothing stored the date is invalid too, but that is no cause for a warning. An invalid
    // date sorts before valid ones, so the range test below turns it into today.
    if (!stored.isEmpty() && !date.isValid())
        DebugLogger::LogWarning(QString("%1 does not hold a date: \"%2\"").arg(SelectedDayKey, stored));
    // A date of this month number in another year, or one after today kept from before the clock was set back, would
    // choose a puzzle that cannot be played: only a day of this month up to today is taken up again.
    return date >= FirstOfMonth(_today) && date <= _today ? date : _today;
}

void UICalendar::nextMonth()
{
    // iMonth is kept on the first of its month, so adding months cannot cut the day short, as it
    // would from the 31st.
    ShowMonth(iMonth.addMonths(1), true);
}

void UICalendar::previousMonth()
{
    ShowMonth(iMonth.addMonths(-1), false);
}

void UICalendar::ShowMonth(QDate first, bool isYearShown)
{
    PlayPopupSound(ListUIEffectType::ButtonClick3);
    iMonth = first;
    _isYearShown = isYearShown;
    CreateCalendar();
}

void UICalendar::CreateCalendar()
{
    // Steps back to the start of the week that holds the first. With weeks from Monday, 1 May
    // 2024, a Wednesday, puts Monday 29 April in the first cell.
    const QDate firstCell = iMonth.addDays(-DateTimeExtensions::StartOfWeek(iMonth, Culture().firstDayOfWeek()));
    for (int column = 0; column < DaysInWeek; ++column)
        _dayTitles[column]->Init(firstCell.addDays(column).dayOfWeek());
    for (int cell = 0; cell < countDays; ++cell) {
        const QDate date = firstCell.addDays(cell);
        // The month number alone is enough, since 42 days cannot reach the same month of another
        // year. Cells outside the month get an invalid date and become blank.
        if (date.month() == iMonth.month())
            DaysCalendar[cell]->Init(date, _configs.value(date.day()), {this, &UICalendar::ChangeDay});
        else
            DaysCalendar[cell]->Init({}, {}, {});
    }
    ShowHeader();
    // The cells hold new dates now, so the mark has to be set again. If _date lies in another
    // month no cell is marked, and the button still offers that date.
    ChangeDay(_date);
}

void UICalendar::ShowHeader()
{
    // This month is named by the game's own text, another by the language's calendar.
    const int month = iMonth.month() - 1;
    // Both sources count from 0, so January is "mounth_0" and Months[0]. The comparison includes
    // the year: the same month of last year takes its name from Months.
    const QString name = iMonth == FirstOfMonth(_today)
                             ? LocalizationManager->GetString("mounth_" + QString::number(month))
                             : Months.value(month);
    HeaderLabel->SetText(_isYearShown ? name + ' ' + QString::number(iMonth.year()) : name);

    int solved = 0;
    for (int day = 0; day < iMonth.daysInMonth(); ++day)
        solved += UserStorage::Instance().IsDailyComplete(iMonth.addDays(day));
    _solvedLabel->SetText(LocalizationManager->Format("calendar_solved", solved, iMonth.daysInMonth()));
}

void UICalendar::ChangeDay(QDate date)
{
    _date = date;
    // Runs on each refill as well as on a tap, so a date that StoredDate replaced by today is also
    // written back.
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
    // No check is needed here: StoredDate and the cells let in only days of this month up to
    // today, and ChangeDay disables the button for a solved one.
    DailyPuzzle::Play(_date);
}

#include "moc_UICalendar.cpp"
