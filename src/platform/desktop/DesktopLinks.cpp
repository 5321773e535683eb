#include "platform/desktop/DesktopLinks.h"

#include "platform/engine/Stage.h"

#include <QQuickWindow>
#include <QTimer>

namespace {

void BringWindowForward()
{
    QQuickWindow& window = Stage::Instance().Window();
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.requestActivate();
}

} // namespace

DesktopLinks::DesktopLinks(QString launchLink) : _launchLink(std::move(launchLink))
{
    // Afterwards, since restoring the window is the resume, which must find the link waiting.
    LinkActivated.Subscribe(this, [this] { QTimer::singleShot(0, this, BringWindowForward); });
}
