#pragma once

#include "platform/ports/IDevice.h"

#include <QUrl>

#include <vector>

/// A phone that remembers what it was asked to do.
class FakeDevice : public IDevice
{
public:
    QString Locale() const override { return LocaleName; }
    QString AppVersion() const override { return Version; }
    int BuildNumber() const override { return 10203; }
    QString Model() const override { return "Test phone"; }
    QString OperatingSystem() const override { return "Test system 1"; }
    QSize ScreenSize() const override { return Screen; }

    void OpenUrl(const QUrl& url) override { OpenedUrls.push_back(url); }
    void CopyToClipboard(const QString& text) override { Clipboard = text; }
    void Vibrate(Vibration pattern) override { Vibrations.push_back(pattern); }

    QString LocaleName = "en-US";
    QString Version = "1.2.3";
    QSize Screen{540, 960};

    std::vector<QUrl> OpenedUrls;
    QString Clipboard;
    std::vector<Vibration> Vibrations;
};
