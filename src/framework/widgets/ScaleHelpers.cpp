#include "framework/widgets/ScaleHelpers.h"

#include "framework/constants/Helpers.h"
#include "platform/engine/Stage.h"
#include "platform/ports/IDevice.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QVector3D>

namespace {

/// How much higher than wide an item must be for its width to decide its scale.
constexpr int TallMargin = 220;

constexpr double TabletResolution = 768;
constexpr double PhoneResolution = 1080;
constexpr double PhoneListResolution = 720;
constexpr double TabletObjectScale = 1000;
constexpr double TabletListScale = 1400;
constexpr double TabletCameraScalePerPixel = 110.0 / 768;
constexpr double PhoneCameraScalePerPixel = 380.0 / 1920;
constexpr QVector2D AnchorPlace(-3125, 5000);

QSizeF Screen()
{
    return Resolve<IDevice>().ScreenSize();
}

/// The height that goes with this width on the screen, in units of `scale`.
double HeightFor(double width, double scale)
{
    return width * Screen().height() / Screen().width() / scale;
}

int Margin(QObject* item, const char* side)
{
    return std::abs(QQmlProperty::read(item, QString("anchors.%1Margin").arg(side)).toInt());
}

QObject* FirstCamera()
{
    const std::vector<QObject*> objects = ObjectsUnder(Stage::Instance().UiRoot());
    const auto camera = std::ranges::find_if(objects, [](QObject* each) { return each->inherits("QQuick3DCamera"); });
    return camera != objects.end() ? *camera : nullptr;
}

bool IsOrthographic(const QObject* camera)
{
    return camera && camera->inherits("QQuick3DOrthographicCamera");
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

void CameraScaleHelper::Start()
{
    horizontalResolution = Screen().height();
    scale = Screen().height() * (Helpers::IsTablet() ? TabletCameraScalePerPixel : PhoneCameraScalePerPixel);
    cam = mainCamera ? mainCamera : FirstCamera();
}

void CameraScaleHelper::Update()
{
    if (!IsOrthographic(cam))
        return;
    // The orthographic size is half the height in view; Qt's camera takes the pixels to a unit instead.
    const double magnification = Screen().height() / 2 / HeightFor(horizontalResolution, scale);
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
    if (Helpers::IsTablet()) {
        horizontalResolution = isCustomGame ? Screen().width() : TabletResolution;
        scale = isCustomGame ? Screen().height() : TabletListScale;
    } else {
        horizontalResolution = PhoneListResolution;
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
    const QObject* camera = FirstCamera();
    if (!camera)
        return;
    const double halfHeight = Screen().height() / 2;
    if (IsOrthographic(camera))
        orthoSize = halfHeight / camera->property("verticalMagnification").toDouble();
    const double pixelFactor = orthoSize / halfHeight;
    const double cameraY = (mainCamera ? mainCamera : camera)->property("y").toDouble();
    const double depth = yTransform + cameraY + (pixelInsetY - halfHeight) * pixelFactor;
    SceneObject()->setProperty("position", QVector3D(AnchorPlace, static_cast<float>(depth)));
}

#include "moc_ScaleHelpers.cpp"
