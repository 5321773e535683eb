#pragma once

#include "framework/base/BehaviourHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/calendar/DailyPuzzle.h"

#include <QDate>
#include <QQmlComponent>

class UIDayCalendar;
class UIDayTitle;

/// The month grid of the daily puzzles. Any month can be looked at; the unsolved days of this one, up to today, can be
/// chosen and played. The choice is remembered while the month lasts.
class UICalendar : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* headerLabel MEMBER HeaderLabel)
    Q_PROPERTY(Label* solvedLabel MEMBER _solvedLabel)
    Q_PROPERTY(QQmlComponent* dayTitle MEMBER _dayTitle)
    Q_PROPERTY(QQuickItem* titles MEMBER _titles)
    Q_PROPERTY(QQmlComponent* dayCalendar MEMBER _dayCalendar)
    Q_PROPERTY(QQuickItem* table MEMBER _table)
    Q_PROPERTY(Button* nextMonth MEMBER _nextMonth)
    Q_PROPERTY(Button* previousMonth MEMBER _previousMonth)
    Q_PROPERTY(Button* nextButton MEMBER _nextButton)

protected:
    void Awake() override;
    void Update() override;

private:
    void OpenOnThisMonth();
    /// Takes this month's rewards and the names of the months, and turns to this month.
    void CreateMonths();
    QDate StoredDate() const;
    /// A step to another month names its year; a step back does not.
    void nextMonth();
    void previousMonth();
    void ShowMonth(QDate first, bool isYearShown);
    void CreateCalendar();
    void ShowHeader();
    void ChangeDay(QDate date);
    void PlayDailyLevel();

    Label* HeaderLabel = nullptr;
    Label* _solvedLabel = nullptr;
    QQmlComponent* _dayTitle = nullptr;
    QQuickItem* _titles = nullptr;
    QQmlComponent* _dayCalendar = nullptr;
    QQuickItem* _table = nullptr;
    Button* _nextMonth = nullptr;
    Button* _previousMonth = nullptr;
    Button* _nextButton = nullptr;

    std::vector<UIDayTitle*> _dayTitles;
    std::vector<UIDayCalendar*> DaysCalendar;
    QDate _today;
    /// The long names of the months in the player's language, from January.
    QStringList Months;
    /// This month's rewards by day, which every month shown offers.
    QMap<int, DailyPuzzle::Reward> _configs;
    /// The first day of the month that is shown.
    QDate iMonth;
    /// The header names the year after a step forward, and not after a step back.
    bool _isYearShown = false;
    /// The chosen date.
    QDate _date;
};
