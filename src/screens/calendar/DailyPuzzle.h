#pragma once

#include "data/levels/LevelData.h"

#include <QDate>
#include <QUrl>

/// The puzzle that belongs to a date.
namespace DailyPuzzle {

struct Reward
{
    QUrl Picture;
    /// As in "+5".
    QString Text;
};

LevelData LevelOf(QDate date);
void Play(QDate date);

/// What the days of a month pay, by day. A day that pays nothing, or something unknown, is left out.
QMap<int, Reward> RewardsOf(int month);

} // namespace DailyPuzzle
