/*
 * Answers questions about the computer through Qt and carries out the requests to open a link or
 * copy text. The queries keep no state and ask Qt afresh at each call.
 */
#include "platform/desktop/DesktopDevice.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>
#include <QVersionNumber>
#include <QWindow>

QString DesktopDevice::Locale() const
{
    const QLocale locale = QLocale::system();
    // The C locale names no language, so it becomes "en-US"; a name such as "de_DE" becomes
    // "de-DE".
    return locale.language() == QLocale::C ? "en-US" : locale.name().replace('_', '-');
}

QString DesktopDevice::AppVersion() const
{
    return QCoreApplication::applicationVersion();
}

int DesktopDevice::BuildNumber() const
{
    constexpr int TwoDigits = 100;
    const QVersionNumber version = QVersionNumber::fromString(AppVersion());
    // Version 1.4.12 gives (1 * 100 + 4) * 100 + 12 = 10412. Minor and micro must stay below 100,
    // or numbers collide: 1.4.100 and 1.5.0 both give 10500.
    return (version.majorVersion() * TwoDigits + version.minorVersion()) * TwoDigits + version.microVersion();
}

QString DesktopDevice::Model() const
{
    return QSysInfo::currentCpuArchitecture();
}

QString DesktopDevice::OperatingSystem() const
{
    return QSysInfo::prettyProductName();
}

QSize DesktopDevice::ScreenSize() const
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return windows.empty() ? QSize(0, 0) : windows.front()->size();
}

void DesktopDevice::OpenUrl(const QUrl& url)
{
    if (!url.isEmpty() && !QDesktopServices::openUrl(url))
        qWarning("No program opens %s links", qUtf8Printable(url.scheme()));
}

bool DesktopDevice::CopyToClipboard(const QString& text)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText(text);
    // Without a clipboard to take it, or with another program holding it, the text does not read back.
    return clipboard.text() == text;
}
