/*
 * Repaints the dots on each page change: the one numbered like the open page, counted from 0,
 * turns white and the others black.
 */
#include "screens/rules/SwipePoint.h"

#include "screens/rules/RulesManager.h"

#include <QColor>
#include <QQuickItem>

void SwipePoint::Subscribe()
{
    Resolve<RulesManager>().ChangeCurrentPosition.Subscribe(this, &SwipePoint::UpdatePoints);
}

void SwipePoint::UpdatePoints()
{
    const int current = Resolve<RulesManager>().CurrentPosition() - RulesManager::FirstPage;
    for (QQuickItem* point : Item()->childItems()) {
        bool isPoint = false;
        // Children whose names are not numbers keep their colour.
        if (const int index = point->objectName().toInt(&isPoint); isPoint)
            point->setProperty("color", QColor(index == current ? Qt::white : Qt::black));
    }
}

#include "moc_SwipePoint.cpp"
