#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// How the portrait column lies in the window. Templates are laid out in points: the column is 360 to 420 of them wide
/// and at least 640 high, and is scaled to the window as a whole. In a right-to-left language it is laid out from the
/// right.
class Viewport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal scale READ Scale NOTIFY changed)
    Q_PROPERTY(QRectF windowRect READ WindowRect NOTIFY changed)
    Q_PROPERTY(bool rightToLeft READ IsRightToLeft NOTIFY rightToLeftChanged)

public:
    static constexpr QSize SmallestColumn{360, 640};
    static constexpr qreal WidestColumn = 420;

    explicit Viewport(QSize windowSize) { Fit(windowSize); }

    /// QML's way to the one that the container holds.
    static Viewport* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    void Fit(QSize windowSize);

    /// Window units to a point.
    qreal Scale() const { return _scale; }
    QSizeF ColumnSize() const { return _columnSize; }
    /// The whole window in the column's coordinates, for what must reach its edges.
    QRectF WindowRect() const { return _windowRect; }

    /// Whether rows, lists and anchors run from the right, as the current language reads.
    bool IsRightToLeft() const { return _isRightToLeft; }
    void SetRightToLeft(bool isRightToLeft);

Q_SIGNALS:
    void changed();
    void rightToLeftChanged();

private:
    qreal _scale = 1;
    QSizeF _columnSize;
    QRectF _windowRect;
    bool _isRightToLeft = false;
};
