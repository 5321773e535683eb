#pragma once

#include "framework/base/HelpSubscribe.h"
#include "framework/constants/GameEnums.h"
#include "framework/popups/UiElementType.h"

#include <QQuickItem>

class ScrollView;

/// Sits on a scroll view: shows an arrow for the way that it can go, and holds it still under a popup.
class UiScrollEvent : public HelpSubscribe
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* arrowDown MEMBER arrowDown)
    Q_PROPERTY(QQuickItem* arrowUp MEMBER arrowUp)
    /// The length of one entry along the view's axis.
    Q_PROPERTY(double cellSize MEMBER _cellSize)

public:
    using HelpSubscribe::HelpSubscribe;

    void Subscribe() override;
    void SetScroll(UiElementType type);
    void Scroll();

protected:
    void Init() override;

private:
    QQuickItem* arrowDown = nullptr;
    QQuickItem* arrowUp = nullptr;
    double _cellSize = 0;
    /// How far the view may go from its start before it counts as scrolled: half an entry.
    double _sizeNoScroll = 0;
    ScrollView* _scroll = nullptr;
    Orientation _orientation = Orientation::Vertical;
};
