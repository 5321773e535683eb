#pragma once

#include "framework/base/BehaviourHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/calendar/DailyPuzzle.h"

/// One cell of the calendar. Its template draws what the properties say.
class UIDayCalendar : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* button MEMBER _button)
    /// 0 for a cell outside the month that is shown.
    Q_PROPERTY(int day READ Day NOTIFY changed)
    Q_PROPERTY(QUrl rewardPicture READ RewardPicture NOTIFY changed)
    Q_PROPERTY(QString rewardText READ RewardText NOTIFY changed)
    Q_PROPERTY(bool today MEMBER _isToday NOTIFY changed)
    Q_PROPERTY(bool playable MEMBER _isPlayable NOTIFY changed)
    Q_PROPERTY(bool complete MEMBER isComplete NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER isSelect NOTIFY selectedChanged)

public:
    /// An invalid date empties the cell. `onClick` runs only for a day that can be played.
    void Init(QDate date, const DailyPuzzle::Reward& reward, Callback<QDate> onClick);
    void SetSelected(QDate date);

Q_SIGNALS:
    void changed();
    void selectedChanged();

protected:
    void Awake() override;

private:
    int Day() const { return _day.day(); }
    QUrl RewardPicture() const { return _reward.Picture; }
    QString RewardText() const { return _reward.Text; }
    void OnClick();

    Button* _button = nullptr;
    /// The cell's day, as a date; invalid outside the month shown.
    QDate _day;
    DailyPuzzle::Reward _reward;
    Callback<QDate> _onClick;
    bool _isToday = false;
    bool _isPlayable = false;
    bool isComplete = false;
    bool isSelect = false;
};

/// The heading of one column of the calendar.
class UIDayTitle : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* dayLabel MEMBER _dayLabel)
    /// Shown over today's column.
    Q_PROPERTY(QQuickItem* back MEMBER _back)

public:
    /// Marks the column of today's day of the week, whatever the month shown.
    void Init(int dayOfWeek);

private:
    Label* _dayLabel = nullptr;
    QQuickItem* _back = nullptr;
    /// From 1 for Monday.
    int _dayOfWeek = 0;
};
