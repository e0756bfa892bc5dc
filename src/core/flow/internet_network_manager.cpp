/*
 * Checks at intervals whether the device is reachable and raises an event when it is not; the
 * manager listens to that event itself and passes it on to the alerter hook.
 */
#include "core/flow/internet_network_manager.h"

#include "engine/online/time_server.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_InternetNetworkManager);

bool Zorvan3D_InternetNetworkManager::HasInternetConnection() {
    return engine::CurrentDevice().IsReachable();
}

std::optional<engine::DateTime> Zorvan3D_InternetNetworkManager::TryToGetDateTimeFromNISTInternetTimeServer() {
    // An unreachable device skips the query, which could block the frame.
    const auto utc = HasInternetConnection() ? engine::QueryTimeServer() : std::nullopt;
    if (!utc) return std::nullopt;
    return engine::CurrentDevice().ToLocalTime(*utc);
}

void Zorvan3D_InternetNetworkManager::ShowConnectionAlerter() {
    OnShowConnectionAlerter.Raise();
}

void Zorvan3D_InternetNetworkManager::OnBecomeInstance() {
    OnCallbackForNoConnectionAction.Add(this, &Zorvan3D_InternetNetworkManager::ShowConnectionAlerter);
}

void Zorvan3D_InternetNetworkManager::OnFrame() {
    if (engine::Time::Now() <= mBeganTimeToCheckConnection) return;
    if (!HasInternetConnection()) OnCallbackForNoConnectionAction.Raise();
    // The wait counts from the last check: one at 10 s allows the next on the first frame after
    // 12.5 s. While the connection stays down, the event is raised again each time.
    mBeganTimeToCheckConnection = engine::Time::Now() + mDelayTimeToCheckConnection;
}

}  // namespace Zorvan3D::inline Manager
