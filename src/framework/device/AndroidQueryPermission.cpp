#include "framework/device/AndroidQueryPermission.h"

#include "platform/engine/Container.h"

void AndroidQueryPermission::RequestPermissions(const std::vector<Permission>& list, Callback<> allPermissionRequested)
{
    auto& self = Container::Current().Shared<AndroidQueryPermission>();
    self._permissionQueue.insert(self._permissionQueue.end(), list.begin(), list.end());
    self._allPermissionRequested = std::move(allPermissionRequested);
    self.RequestPermission();
}

void AndroidQueryPermission::RequestPermission()
{
    if (_permissionQueue.empty()) {
        _allPermissionRequested();
        return;
    }
    const Permission next = _permissionQueue.front();
    _permissionQueue.pop_front();
    Resolve<IDevice>().RequestPermission(next, {this, [this] { RequestPermission(); }});
}
