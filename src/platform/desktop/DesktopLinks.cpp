#include "platform/desktop/DesktopLinks.h"

#include "platform/engine/Stage.h"

#include <QQuickWindow>

DesktopLinks::DesktopLinks(QString launchLink) : _launchLink(std::move(launchLink))
{
    LinkActivated.Subscribe(this, [] {
        QQuickWindow& window = Stage::Instance().Window();
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
        window.requestActivate();
    });
}
