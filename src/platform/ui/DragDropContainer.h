#pragma once

#include <QQuickItem>

/// A place that a DragDropItem can be dropped on.
class DragDropContainer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether an item that it would take is being dragged over it.
    Q_PROPERTY(bool aimedAt MEMBER _aimedAt NOTIFY aimedAtChanged)

public:
    using QQuickItem::QQuickItem;

    void SetAimedAt(bool aimedAt)
    {
        if (std::exchange(_aimedAt, aimedAt) != aimedAt)
            Q_EMIT aimedAtChanged();
    }

    bool AcceptsDrops = true;

Q_SIGNALS:
    void aimedAtChanged();

private:
    bool _aimedAt = false;
};
