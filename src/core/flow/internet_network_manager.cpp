#include "core/flow/internet_network_manager.h"

#include "engine/online/time_server.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "ui/popups/internet_connection_alerter_popup.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_InternetNetworkManager);

bool Zorvan3D_InternetNetworkManager::HasInternetConnection() {
    return engine::CurrentDevice().IsReachable();
}

std::optional<engine::DateTime> Zorvan3D_InternetNetworkManager::TryToGetDateTimeFromNISTInternetTimeServer() {
    const auto utc = HasInternetConnection() ? engine::QueryTimeServer() : std::nullopt;
    if (!utc) return std::nullopt;
    return engine::CurrentDevice().ToLocalTime(*utc);
}

void Zorvan3D_InternetNetworkManager::ShowConnectionAlerter() {
    const auto popups = Zorvan3D_PopupManager::Instance;  // the registry this watcher sits on
    if (popups->IsShowingForPopup<Zorvan3D_InternetConnectionAlerterPopup>()) return;
    popups->ShowPopup<Zorvan3D_InternetConnectionAlerterPopup>();
}

void Zorvan3D_InternetNetworkManager::OnBecomeInstance() {
    OnCallbackForNoConnectionAction.Add(this, &Zorvan3D_InternetNetworkManager::ShowConnectionAlerter);
}

void Zorvan3D_InternetNetworkManager::OnFrame() {
    if (engine::Time::Now() <= mBeganTimeToCheckConnection) return;
    if (!HasInternetConnection()) OnCallbackForNoConnectionAction.Raise();
    mBeganTimeToCheckConnection = engine::Time::Now() + mDelayTimeToCheckConnection;
}

}  // namespace Zorvan3D::inline Manager
