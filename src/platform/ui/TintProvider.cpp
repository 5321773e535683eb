#include "platform/ui/TintProvider.h"

#include <QPainter>
#include <QSvgRenderer>

QImage TintProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QSvgRenderer picture(":/assets/" + id.section('/', 1));
    if (!picture.isValid())
        return {};

    const QSize natural = picture.defaultSize();
    QImage image(requestedSize.isEmpty() ? natural : natural.scaled(requestedSize, Qt::KeepAspectRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor('#' + id.section('/', 0, 0)));
    painter.end();

    *size = image.size();
    return image;
}
