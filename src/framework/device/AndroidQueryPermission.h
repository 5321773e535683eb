#pragma once

#include "platform/ports/IDevice.h"

#include <deque>
#include <vector>

/// Asks the player for permissions one after another, whatever the answers.
class AndroidQueryPermission : public QObject
{
public:
    static void RequestPermissions(const std::vector<Permission>& list, Callback<> allPermissionRequested = {});

private:
    void RequestPermission();

    std::deque<Permission> permissionQueue;
    Callback<> allPermissionRequested;
};
