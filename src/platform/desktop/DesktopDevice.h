#pragma once

#include "platform/ports/IDevice.h"

/// A desktop computer. The game's window stands for the screen, and nothing vibrates.
class DesktopDevice : public IDevice
{
public:
    QString Locale() const override;
    QString AppVersion() const override;
    int BuildNumber() const override;
    QString Model() const override;
    QString OperatingSystem() const override;
    QSize ScreenSize() const override;

    void OpenUrl(const QUrl& url) override;
    void CopyToClipboard(const QString& text) override;
    void Vibrate(Vibration /*pattern*/) override {}
};
