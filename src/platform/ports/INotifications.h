#pragma once

#include <QString>

/// Shows notifications outside the game's window, at a later time.
class INotifications
{
public:
    struct Request
    {
        QString Title;
        QString Message;
        qint64 DelaySeconds = 0;
        /// A request replaces an earlier one with the same id.
        int Id = 0;
        /// The name by which the system knows what to bring forward.
        QString Activity;
        bool IsSilent = false;
        /// A picture file to show, if any.
        QString Picture;
        bool ClosesOnTap = true;
        /// 0 for a notification that comes once.
        qint64 RepeatSeconds = 0;
        /// Opened by a tap.
        QString Link;
        /// A sound to play in place of the system's usual one, if any.
        QString Sound;
    };

    virtual ~INotifications() = default;

    virtual void Initialize() = 0;
    /// Nothing is shown before the channel exists.
    virtual void CreateChanel() = 0;
    virtual void FireNotification(const Request& request) = 0;
    /// Takes away what is on show. Whether it also drops what is still to come is up to the system.
    virtual void ClearAllNotifications() = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelRepeatingNotification(int id) = 0;
    virtual bool IsNotificationEnabled() const = 0;
};
