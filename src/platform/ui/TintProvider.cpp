/*
 * Renders SVG files to pixmaps, tinted if asked, and shares them through QPixmapCache. An id such
 * as "fff28a2e/icons/close.svg" is split at its first slash into the colour and the asset's path.
 */
#include "platform/ui/TintProvider.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

QPixmap TintProvider::Render(const QString& file, QSize room, const QColor& tint)
{
    const QString key = QString("%1 %2x%3 %4").arg(file).arg(room.width()).arg(room.height()).arg(tint.rgba());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    QSvgRenderer drawing(file);
    if (!drawing.isValid())
        return {};
    const QSize natural = drawing.defaultSize();
    // A 24x24 drawing in a room of 100x50 becomes 50x50. A very thin one keeps at least one pixel
    // a side.
    picture = QPixmap(room.isEmpty() ? natural : natural.scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1}));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    if (tint.alpha() > 0) {
        // SourceIn replaces the colours but keeps the drawing's alpha, and so its shape and soft
        // edges.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), tint);
    }
    painter.end();

    QPixmapCache::insert(key, picture);
    return picture;
}

QPixmap TintProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QPixmap picture =
        Render(":/assets/" + id.section('/', 1), requestedSize, QColor('#' + id.section('/', 0, 0)));
    *size = picture.size();
    return picture;
}
