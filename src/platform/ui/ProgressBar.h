#pragma once

#include <QQuickItem>

/// A share of a whole as components see it; ProgressBar.qml draws it.
class ProgressBar : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ProgressBarBase)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    using QQuickItem::QQuickItem;

    double Value() const { return _value; }
    /// Keeps the value within 0 and 1. The share of an empty whole, which is not a number, counts as 0.
    void SetValue(double value);

Q_SIGNALS:
    void valueChanged();

private:
    double _value = 0;
};
