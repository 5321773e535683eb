/*
 * Turns what Qt reports about the network into the game's three kinds of reachability, leaning
 * towards online when in doubt. The constructor settles once whether Qt is asked at all.
 */
#include "platform/desktop/DesktopNetworkStatus.h"

#include "platform/storage/Configuration.h"

#include <QNetworkInformation>

// The backend is loaded only when there is a remote address, as && stops at the first false.
DesktopNetworkStatus::DesktopNetworkStatus(const Configuration& configuration)
    : _asksSystem(configuration.HasRemoteAddress() &&
                  QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
{}

NetworkReachability DesktopNetworkStatus::Reachability() const
{
    // When the system cannot tell, trying a request is the only way to find out.
    const QNetworkInformation* network = _asksSystem ? QNetworkInformation::instance() : nullptr;
    if (!network)
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    // Only a definite Disconnected counts as offline; an unknown state goes on to the medium.
    if (network->reachability() == QNetworkInformation::Reachability::Disconnected)
        return NetworkReachability::NotReachable;
    return network->transportMedium() == QNetworkInformation::TransportMedium::Cellular
               ? NetworkReachability::ReachableViaCarrierDataNetwork
               : NetworkReachability::ReachableViaLocalAreaNetwork;
}
