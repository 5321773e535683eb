#pragma once

#include "platform/engine/Lifetime.h"
#include "platform/ui/ScrollView.h"

/// The bar beside a view that shows how far it is scrolled, as components see it. Its value is the view's position,
/// so setting either moves both. ScrollIndicator.qml draws it and lets the player drag it.
class ScrollIndicator : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollIndicatorBase)
    Q_PROPERTY(ScrollView* view READ View WRITE SetView NOTIFY viewChanged REQUIRED)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    using QQuickItem::QQuickItem;

    ScrollView* View() const { return _view; }
    void SetView(ScrollView* view);

    /// From 0 at the start to 1 at the end; 0 without a view.
    double Value() const;
    void SetValue(double value);

Q_SIGNALS:
    void viewChanged();
    void valueChanged();

private:
    Ref<ScrollView> _view;
};
