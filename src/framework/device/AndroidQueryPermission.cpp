/*
 * Works through one queue of permissions, shared through the container. RequestPermission takes
 * the first and asks for it, and the answer calls it again, until the queue is empty and the final
 * callback runs.
 */
#include "framework/device/AndroidQueryPermission.h"

#include "platform/engine/Container.h"

void AndroidQueryPermission::RequestPermissions(const std::vector<Permission>& list, Callback<> allPermissionRequested)
{
    auto& self = Container::Current().Shared<AndroidQueryPermission>();
    self.permissionQueue.insert(self.permissionQueue.end(), list.begin(), list.end());
    self.allPermissionRequested = std::move(allPermissionRequested);
    self.RequestPermission();
}

void AndroidQueryPermission::RequestPermission()
{
    if (permissionQueue.empty()) {
        allPermissionRequested();
        return;
    }
    const Permission next = permissionQueue.front();
    // Removed before asking, so the answer moves on to the next one.
    permissionQueue.pop_front();
    Resolve<IDevice>().RequestPermission(next, {this, [this] { RequestPermission(); }});
}
