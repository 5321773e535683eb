#pragma once

#include "platform/engine/Callback.h"

#include <QSize>
#include <QString>

class QUrl;

enum class Vibration
{
    Right,
    Wrong
};

enum class Permission
{
    WriteExternalStorage,
    PostNotifications
};

/// What a system can do where systems differ. Each system says so itself, rather than by a version of another.
struct DeviceCapabilities
{
    /// Shows emoji in the texts of a notification.
    bool ShowsEmojiInNotifications = true;
    /// Wants the player's permission before it shows a notification.
    bool AsksNotificationPermission = false;
};

/// What the game knows about the machine that it runs on, and the small things that it asks of it.
class IDevice
{
public:
    virtual ~IDevice() = default;

    /// The player's language and country, such as "pt-BR".
    virtual QString Locale() const = 0;
    virtual QString AppVersion() const = 0;
    /// A number that grows with every release.
    virtual int BuildNumber() const = 0;
    /// "Desktop" or "Handheld".
    virtual QString DeviceType() const = 0;
    virtual QString Model() const = 0;
    /// The system's name and version.
    virtual QString OperatingSystem() const = 0;
    /// The Android API level, or 0 on any other system.
    virtual int ApiLevel() const = 0;
    virtual DeviceCapabilities Capabilities() const = 0;
    /// The room that the game has, in density-independent pixels.
    virtual QSize ScreenSize() const = 0;

    /// Opens a page or a mail link in the program that handles it. An empty address opens nothing.
    virtual void OpenUrl(const QUrl& url) = 0;
    /// False when the clipboard did not take the text.
    virtual bool CopyToClipboard(const QString& text) = 0;
    virtual void Vibrate(Vibration pattern) = 0;

    virtual bool HasPermission(Permission permission) const = 0;
    /// Asks the player where the system has such a question, and answers whether the permission is granted.
    virtual void RequestPermission(Permission permission, Callback<bool> onAnswer) = 0;
};
