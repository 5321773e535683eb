#pragma once

#include "platform/ports/IDevice.h"

/// A desktop computer. The game's window stands for the screen, nothing vibrates and nothing needs a permission.
class DesktopDevice : public IDevice
{
public:
    QString Locale() const override;
    QString AppVersion() const override;
    int BuildNumber() const override;
    QString DeviceType() const override { return "Desktop"; }
    QString Model() const override;
    QString OperatingSystem() const override;
    int ApiLevel() const override { return 0; }
    /// Notifications show emoji, and need no permission.
    DeviceCapabilities Capabilities() const override { return {}; }
    QSize ScreenSize() const override;

    void OpenUrl(const QUrl& url) override;
    bool CopyToClipboard(const QString& text) override;
    void Vibrate(Vibration /*pattern*/) override {}

    bool HasPermission(Permission /*permission*/) const override { return true; }
    void RequestPermission(Permission /*permission*/, Callback<bool> onAnswer) override { onAnswer(true); }
};
