#pragma once

class Container;

// The installers decide which long-lived services exist, and connect each seam to the service on its other side.
// Services start in the order in which they are bound.

/// Gives every port that is still free its desktop adapter.
namespace DesktopInstaller {
void InstallBindings(Container& container);
}

/// The signals, and the services that begin their work behind the splash.
namespace ProjectInstaller {
void InstallBindings(Container& container);
}

/// The services that the bootstrapper and every screen need.
namespace BootstraperInstaller {
void InstallBindings(Container& container);
}
