/*
 * Draws the page dots of the custom levels and colours the current one. Storage events drive it: a
 * changed count rebuilds the dots, and a new selection just recolours them. The level count and
 * the selected index are read from LevelsStorage at each update, and the count that the dots were
 * made for is kept here.
 */
#include "screens/editor/SwipeCustomLevel.h"

#include "data/progress/LevelsStorage.h"
#include "platform/engine/Templates.h"

namespace {

constexpr int MaxPoint = 6;

int CustomLevelCount()
{
    return static_cast<int>(LevelsStorage::Instance().LevelCustomProgress.size());
}

// The floor of 1 keeps the result usable as a divisor when there are fewer than six levels. With
// 12 levels it is 12 / 6 = 2, so level 5 belongs to dot 5 / 2 = 2.
int LevelsPerPoint()
{
    return std::max(1, CustomLevelCount() / MaxPoint);
}

} // namespace

void SwipeCustomLevel::Init()
{
    UpdatePoint();
}

void SwipeCustomLevel::Subscribe()
{
    LevelsStorage& storage = LevelsStorage::Instance();
    storage.UpdateLevel.Subscribe(this, &SwipeCustomLevel::UpdatePoint);
    storage.UpdateCustomLevel.Subscribe(this, &SwipeCustomLevel::UpdateActivePoint);
    storage.DeleteCustomLevel.Subscribe(this, &SwipeCustomLevel::OnDeleteCustomLevel);
}

void SwipeCustomLevel::UpdatePoint()
{
    if (CustomLevelCount() != _levelCount && _levelCount < MaxPoint) {
        // Stored first, because the number of dots below is taken from it.
        _levelCount = CustomLevelCount();
        RemovePoints();
        const int points = LevelsPerPoint() == 1 ? _levelCount : MaxPoint;
        for (int made = 0; made < points; ++made)
            _pointList.push_back(Templates::Instance().Instantiate(*_pointTemplate, _grid));
    }
    UpdateActivePoint();
}

void SwipeCustomLevel::UpdateActivePoint()
{
    const int level = LevelsStorage::Instance().CustomLevelNumber();
    _point->setProperty("color", level == -1 ? _colorPointStart : QColor(Qt::black));
    for (int index = 0; QObject * point : _pointList)
        point->setProperty("color", QColor(index++ == level / LevelsPerPoint() ? Qt::white : Qt::black));
}

void SwipeCustomLevel::OnDeleteCustomLevel()
{
    RemovePoints();
    UpdatePoint();
}

void SwipeCustomLevel::RemovePoints()
{
    // The list is emptied before the dots are destroyed, so it never holds a pointer to a
    // destroyed one.
    for (QObject* point : std::exchange(_pointList, {}))
        Destroy(point);
}

#include "moc_SwipeCustomLevel.cpp"
