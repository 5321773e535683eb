#include "framework/widgets/ImageWaiter.h"

#include "platform/engine/FrameLoop.h"

namespace {

constexpr double FullTurn = 360;
constexpr double LastDegrees = 10;
// Over the last quarter of a turn the speed falls with the angle that is left.
constexpr double SlowingDegrees = 90;
constexpr double SpeedPerDegreeLeft = 3;

} // namespace

void ImageWaiter::SetShown(bool shown)
{
    for (QQuickItem* item : {m_image, message}) {
        if (item)
            item->setVisible(shown);
    }
    for (QQuickItem* item : {title, description, m_image_hide, sprite_hide}) {
        if (item)
            item->setVisible(!shown);
    }
    if (std::exchange(isEnable, shown) != shown)
        Q_EMIT shownChanged();
}

void ImageWaiter::Awake()
{
    // A template may set `shown` before the references.
    if (isEnable)
        Show();
}

void ImageWaiter::Update()
{
    if (!isEnable || !m_image || !m_image->isVisible())
        return;
    if (m_angle <= LastDegrees)
        m_angle += FullTurn;
    m_angle -= SpeedPerDegreeLeft * std::min(m_angle, SlowingDegrees) * FrameLoop::DeltaTime;
    // The angle counts anticlockwise, an item's rotation clockwise.
    m_image->setRotation(-m_angle);
}

#include "moc_ImageWaiter.cpp"
