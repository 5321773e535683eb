/*
 * Describes a phone through fields that a test may change, and records links, vibrations and
 * permission requests without acting on them. A permission request stays open until the test calls
 * AnswerPermission. That call does not touch HasPermissions, which the test sets itself.
 */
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
    QString DeviceType() const override { return "Handheld"; }
    QString Model() const override { return "Test phone"; }
    QString OperatingSystem() const override { return "Test system 1"; }
    int ApiLevel() const override { return Api; }
    /// As an Android phone of that API level.
    DeviceCapabilities Capabilities() const override
    {
        // At the default level 34 both are true. Level 32 still shows emoji but does not ask, and
        // level 22 does neither.
        return {.ShowsEmojiInNotifications = Api >= 23, .AsksNotificationPermission = Api > 32};
    }
    QSize ScreenSize() const override { return Screen; }

    void OpenUrl(const QUrl& url) override { OpenedUrls.push_back(url); }
    bool CopyToClipboard(const QString& text) override
    {
        // A failed copy leaves the earlier text in Clipboard.
        if (ClipboardWorks)
            Clipboard = text;
        return ClipboardWorks;
    }
    void Vibrate(Vibration pattern) override { Vibrations.push_back(pattern); }

    bool HasPermission(Permission /*permission*/) const override { return HasPermissions; }
    void RequestPermission(Permission permission, Callback<bool> onAnswer) override
    {
        RequestedPermissions.push_back(permission);
        // A second request replaces the first one's callback, though RequestedPermissions lists
        // both.
        AnswerPermission = std::move(onAnswer);
    }

    QString LocaleName = "en-US";
    QString Version = "1.2.3";
    QSize Screen{540, 960};
    int Api = 34;
    bool HasPermissions = true;
    bool ClipboardWorks = true;

    std::vector<QUrl> OpenedUrls;
    QString Clipboard;
    std::vector<Vibration> Vibrations;
    std::vector<Permission> RequestedPermissions;
    /// Answers the last request.
    Callback<bool> AnswerPermission;
};
