/*
 * Replaces the system's notifications with a list: firing appends to it, cancelling removes by id
 * and clearing empties it. Time plays no part, so a request stays listed after its moment has
 * passed.
 */
#pragma once

#include "platform/ports/INotifications.h"

#include <vector>

/// Keeps what is scheduled, in the order of its coming.
class FakeNotifications : public INotifications
{
public:
    void Initialize() override {}
    void CreateChanel() override { HasChannel = true; }
    void FireNotification(const Request& request) override { Scheduled.push_back(request); }
    void ClearAllNotifications() override { Scheduled.clear(); }
    void CancelNotification(int id) override
    {
        // Firing does not replace an earlier request with the same id, so several may go here.
        std::erase_if(Scheduled, [id](const Request& each) { return each.Id == id; });
    }
    void CancelRepeatingNotification(int id) override { CancelNotification(id); }
    bool IsNotificationEnabled() const override { return true; }

    bool HasChannel = false;
    std::vector<Request> Scheduled;
};
