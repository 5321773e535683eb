#pragma once

#include "framework/base/HelpSubscribe.h"

#include <QColor>
#include <QQmlComponent>
#include <QQuickItem>

/// A row of page dots: one for the new position, and one for each saved custom level or group of them.
class SwipeCustomLevel : public HelpSubscribe
{
    Q_OBJECT
    QML_ELEMENT
    /// The dot of the new position, and what the others are made from.
    Q_PROPERTY(QQuickItem* point MEMBER _point)
    Q_PROPERTY(QQmlComponent* pointTemplate MEMBER _pointTemplate)
    Q_PROPERTY(QQuickItem* grid MEMBER _grid)

public:
    void Subscribe() override;

protected:
    void Init() override;

private:
    void UpdatePoint();
    void UpdateActivePoint();
    void OnDeleteCustomLevel();
    void RemovePoints();

    /// The new position's dot while it is the current page.
    static constexpr QColor _colorPointStart{221, 83, 1};

    QQuickItem* _point = nullptr;
    QQmlComponent* _pointTemplate = nullptr;
    QQuickItem* _grid = nullptr;
    std::vector<QObject*> _pointList;
    /// The number of levels that the dots were made for.
    int _levelCount = 0;
};
