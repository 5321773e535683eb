#pragma once

#include "screens/rewards/RewardStrip.h"

#include <QDate>

/// The strip of a solved daily puzzle: its day's reward from the calendar, and the score.
class UIDailyProgress : public RewardStrip
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Pays the day's reward after `delay` seconds, and answers whether there is one to double. The score was credited
    /// with the win; `isX2Reward` credits it once more.
    bool Init(QDate day, int score, bool isX2Reward, double delay = 0);

private:
    /// The seconds before each slot pops. The score's slot does not.
    static constexpr std::array _indexLevel{0.2, 0.5, 0.75};

    std::optional<Prize> PrizeOn(QDate day) const;
    void SetViewReward(RewardIcon icon, qint64 count);
};
