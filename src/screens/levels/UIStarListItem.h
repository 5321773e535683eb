#pragma once

#include "data/progress/LevelProgress.h"
#include "platform/engine/Component.h"

#include <QQuickItem>

/// The stars of a level's card: the children of its item.
class UIStarListItem : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Also takes away the stars of the level that the card showed before.
    void Init(const LevelProgress& progress)
    {
        const QList<QQuickItem*> stars = Item()->childItems();
        const int earned = progress.Stars <= stars.size() ? progress.Stars : 0;
        for (int index = 0; QQuickItem * star : stars)
            star->setVisible(index++ < earned);
    }
};
