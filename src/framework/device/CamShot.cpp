#include "framework/device/CamShot.h"

#include "framework/device/SystemToolsWrapper.h"

#include <QBuffer>
#include <QPainter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

namespace {

/// Antialiasing draws the rig this many times larger and shrinks it. Eight samples a pixel, drawn this way, would make
/// a picture 64 times the size (164 MB for a side of 800) for one capture, enough to end the application on a phone.
constexpr int Oversampling = 2;
/// From this Android API level on, a capture is never antialiased.
constexpr int NoAntialiasingApiLevel = 28;

QSize CaptureSize(int width, int height, int maxSize)
{
    return QSize(width, height).scaled(maxSize, maxSize, Qt::KeepAspectRatio);
}

/// Null while the window cannot draw.
QImage DrawNow(QQuickItem& rig, QSize size)
{
    // A grab is made with the window's next frame. Grabbing the window draws that frame at once; the rig
    // stands far outside it, in case the frame is shown.
    rig.setX(-2 * rig.window()->width() - rig.width());
    rig.setVisible(true);
    const auto grab = rig.grabToImage(size);
    rig.window()->grabWindow();
    rig.setVisible(false);
    return grab ? grab->image() : QImage();
}

} // namespace

void CamShot::Awake()
{
    Container::Current().Provide(*this);
}

QByteArray CamShot::MakePngFromOurVirtualThingy(int width, int height, int maxSize, bool antialiasing)
{
    // Encoded as PNG rather than JPEG: the picture is shared and saved under a ".png" name, which JPEG bytes would
    // belie to the applications that open it.
    QBuffer png;
    const bool isAntialiased = antialiasing && SystemToolsWrapper::GetAndroidApiLevel() < NoAntialiasingApiLevel;
    Capture(CaptureSize(width, height, maxSize), isAntialiased).save(&png, "PNG");
    return png.data();
}

QImage CamShot::MakeTexFromOurVirtualThingy(int width, int height, int maxSize)
{
    return Capture(CaptureSize(width, height, maxSize), false).convertToFormat(QImage::Format_RGB888);
}

QImage CamShot::Capture(QSize size, bool antialiasing)
{
    QQuickItem* rig = Item();
    rig->setSize(size);
    PrepareRig();
    const QImage drawn = DrawNow(*rig, antialiasing ? size * Oversampling : size);
    if (drawn.isNull())
        return {};

    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(back);
    QPainter(&picture).drawImage(picture.rect(), drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return picture;
}

#include "moc_CamShot.cpp"
