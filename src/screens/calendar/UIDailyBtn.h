#pragma once

#include "framework/base/BehaviourHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"

#include <QDate>

/// Shows today's day of the month.
class UIDayIcon : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* dayLabel MEMBER _dayLabel)

protected:
    void Awake() override { Update(); }
    void Update() override;

private:
    Label* _dayLabel = nullptr;
};

/// The menu's button of today's puzzle, with its reward and the share of the month that is solved.
class UIDailyBtn : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* button MEMBER _button)
    Q_PROPERTY(Label* progressLabel MEMBER _progressLabel)
    Q_PROPERTY(ProgressBar* progressTexture MEMBER _progressTexture)
    Q_PROPERTY(Sprite* rewardIcon MEMBER _rewardIcon)
    Q_PROPERTY(Label* rewardCountLabel MEMBER _rewardCountLabel)
    Q_PROPERTY(QQuickItem* effectParticle MEMBER _effectParticle)

public:
    void PlayDailyLevel();

    /// Today's puzzle is solved, so the tap is for the calendar page.
    Event<> CalendarWanted;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowToday();

    Button* _button = nullptr;
    Label* _progressLabel = nullptr;
    ProgressBar* _progressTexture = nullptr;
    Sprite* _rewardIcon = nullptr;
    Label* _rewardCountLabel = nullptr;
    QQuickItem* _effectParticle = nullptr;
    QDate _today;
    bool _hasReward = false;
};
