#include "framework/device/CamShot.h"

#include <QBuffer>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr int AntialiasingSamples = 8;

QSize CaptureSize(int width, int height, int maxSize)
{
    return QSize(width, height).scaled(maxSize, maxSize, Qt::KeepAspectRatio);
}

} // namespace

void CamShot::Awake()
{
    Container::Current().Provide(*this);
}

QByteArray CamShot::MakePngFromOurVirtualThingy(int width, int height, int maxSize, bool antialiasing)
{
    QBuffer png;
    Capture(CaptureSize(width, height, maxSize), antialiasing).save(&png, "PNG");
    return png.data();
}

QImage CamShot::MakeTexFromOurVirtualThingy(int width, int height, int maxSize)
{
    return Capture(CaptureSize(width, height, maxSize), false).convertToFormat(QImage::Format_RGB888);
}

QImage CamShot::Capture(QSize size, bool antialiasing)
{
    // A window that is never shown draws at once, at any size, and leaves the game's own window alone.
    QQuickWindow camera;
    QSurfaceFormat format = camera.format();
    format.setSamples(antialiasing ? AntialiasingSamples : 0);
    camera.setFormat(format);
    camera.resize(size);

    QQuickItem* rig = Item();
    QQuickItem* home = rig->parentItem();
    rig->setParentItem(camera.contentItem());
    rig->setSize(size);
    rig->setVisible(true);
    PrepareRig();
    camera.setColor(Back);

    QImage picture = camera.grabWindow();

    rig->setVisible(false);
    rig->setParentItem(home);

    // On a high-density screen the window has more pixels than were asked for.
    picture.setDevicePixelRatio(1);
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

#include "moc_CamShot.cpp"
