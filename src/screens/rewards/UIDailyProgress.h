#pragma once

#include "screens/rewards/RewardStrip.h"

#include <QDate>

/// The strip of a solved daily puzzle: its day's reward from the calendar, and the score.
class UIDailyProgress : public RewardStrip
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows what the day has paid, after `delay` seconds, and answers whether there is a reward to double. Both the
    /// win and the doubling were credited, score included, when they were won; `isX2Reward` shows the two runs
    /// together.
    bool Init(QDate day, int score, bool isX2Reward, double delay = 0);

private:
    /// The seconds before each slot pops. The score's slot does not.
    static constexpr std::array _indexLevel{0.2, 0.5, 0.75};

    void SetViewReward(RewardIcon icon, qint64 count);
};
