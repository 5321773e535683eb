#include "framework/widgets/ScaleHelpers.h"

#include "framework/constants/Helpers.h"
#include "platform/engine/Stage.h"
#include "platform/ports/IDevice.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QVector3D>

namespace {

/// How much higher than wide a room must be for its width to decide the scale.
constexpr int TallMargin = 220;

constexpr double TabletResolution = 768;
constexpr double PhoneResolution = 1080;
constexpr double PhoneListResolution = 720;
constexpr double TabletObjectScale = 1000;
constexpr double TabletListScale = 1400;
// The camera's scale grows with the window's height: so much for every so many pixels.
constexpr double TabletCameraScale = 110.0 / 768;
constexpr double PhoneCameraScale = 380.0 / 1920;
/// An anchored node's place across the view; only its depth follows the camera.
constexpr QPointF AnchorPlace(-3125, 5000);

QSizeF Window()
{
    return QSizeF(Resolve<IDevice>().ScreenSize()).expandedTo({1, 1});
}

/// The window's height for a width of `width`, in units of `scale`.
double HeightFor(double width, double scale)
{
    return width / (Window().width() / Window().height()) / scale;
}

int Margin(QObject* item, const char* side)
{
    return std::abs(QQmlProperty::read(item, QString("anchors.%1Margin").arg(side)).toInt());
}

/// The main camera: the first in the window.
QObject* FirstCamera()
{
    const std::vector<QObject*> objects = ObjectsUnder(Stage::Instance().Window().contentItem());
    const auto camera = std::ranges::find_if(objects, [](QObject* each) { return each->inherits("QQuick3DCamera"); });
    return camera != objects.end() ? *camera : nullptr;
}

bool IsOrthographic(const QObject* camera)
{
    return camera && camera->inherits("QQuick3DOrthographicCamera");
}

// An orthographic camera of Qt's shows so many pixels to a unit of the scene, where the orthographic size is half the
// height of its view in units. Its view is taken to fill the window.
double MagnificationFor(double orthographicSize)
{
    return Window().height() / 2 / orthographicSize;
}

double OrthographicSizeOf(const QObject& camera)
{
    return Window().height() / 2 / camera.property("verticalMagnification").toDouble();
}

} // namespace

void ScaleHelper::Process()
{
    Item()->setScale(h > w + TallMargin ? w / horizontalResolution : h / verticalResolution);
}

void ScaleHelper::Update()
{
    if (runOnlyOnce)
        return;
    h = qRound(Item()->height()) + Margin(Item(), "top") + Margin(Item(), "bottom");
    w = qRound(Item()->width()) + Margin(Item(), "left") + Margin(Item(), "right");
    Process();
}

double CameraScaleHelper::OrthographicSize() const
{
    return HeightFor(horizontalResolution, scale);
}

void CameraScaleHelper::Start()
{
    horizontalResolution = Window().height();
    scale = Window().height() * (Helpers::IsTablet() ? TabletCameraScale : PhoneCameraScale);
    cam = mainCamera ? mainCamera : FirstCamera();
}

void CameraScaleHelper::Update()
{
    // A perspective camera has no orthographic size.
    if (!IsOrthographic(cam))
        return;
    const double magnification = MagnificationFor(OrthographicSize());
    cam->setProperty("horizontalMagnification", magnification);
    cam->setProperty("verticalMagnification", magnification);
}

void ObjectScaleHelper::Process()
{
    Item()->setScale(2 - HeightFor(horizontalResolution, scale));
}

void ObjectScaleHelper::Start()
{
    horizontalResolution = Helpers::IsTablet() ? TabletResolution : PhoneResolution;
    if (Helpers::IsTablet())
        scale = TabletObjectScale;
    Process();
}

void ObjectScaleHelper::Update()
{
    if (!runOnlyOnce)
        Process();
}

void ScrollScaleHelper::Prepare()
{
    if (!Helpers::IsTablet()) {
        horizontalResolution = PhoneListResolution;
    } else if (isCustomGame) {
        // The window's own measures give a scale of exactly 1.
        horizontalResolution = Window().width();
        scale = Window().height();
    } else {
        horizontalResolution = TabletResolution;
        scale = TabletListScale;
    }
}

void ScrollScaleHelper::Process()
{
    Item()->setScale(2 - HeightFor(horizontalResolution, scale));
}

void ScrollScaleHelper::Update()
{
    Prepare();
    Process();
}

void AnchorMultiResolution::setAnchor()
{
    screenY = Window().height();
    screenX = Window().width();
    const QObject* camera = FirstCamera();
    if (!camera)
        return;
    if (IsOrthographic(camera))
        orthoSize = OrthographicSizeOf(*camera);
    pixelFactor = orthoSize / (screenY / 2);
    privInsetX = pixelInsetX * pixelFactor;
    privInsetY = pixelInsetY * pixelFactor;
    const double cameraY = (mainCamera ? mainCamera : camera)->property("y").toDouble();
    const double depth = yTransform + cameraY + privInsetY - screenY / 2 * pixelFactor;
    SceneObject()->setProperty("position", QVector3D(QVector2D(AnchorPlace), static_cast<float>(depth)));
}

#include "moc_ScaleHelpers.cpp"
