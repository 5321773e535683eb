/*
 * Works out from the window's size how large a point is and where the column lies, and tells QML
 * when that changes.
 */
#include "platform/ui/Viewport.h"

#include "platform/engine/Container.h"

#include <QQmlEngine>

#include <cmath>

Viewport* Viewport::create(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/)
{
    auto& viewport = Resolve<Viewport>();
    // Without this the QML engine would take ownership and could delete the container's object.
    QQmlEngine::setObjectOwnership(&viewport, QQmlEngine::CppOwnership);
    return &viewport;
}

void Viewport::Fit(QSize windowSize)
{
    const QSizeF window = windowSize.expandedTo({1, 1});
    // A window of 1080x1280 gives min(3, 2) = 2, so it measures 540x640 points; the column takes
    // 420 and leaves a margin of 60 on each side.
    _scale = std::min(window.width() / SmallestColumn.width(), window.height() / SmallestColumn.height());
    const QSizeF points = window / _scale;
    _columnSize = {std::min(points.width(), WidestColumn), points.height()};
    // A margin of whole pixels keeps the column's edges sharp.
    const qreal margin = std::floor((points.width() - _columnSize.width()) * _scale / 2) / _scale;
    _windowRect = {QPointF(-margin, 0), points};
    Q_EMIT changed();
}

void Viewport::SetRightToLeft(bool isRightToLeft)
{
    if (std::exchange(_isRightToLeft, isRightToLeft) != isRightToLeft)
        Q_EMIT rightToLeftChanged();
}

#include "moc_Viewport.cpp"
