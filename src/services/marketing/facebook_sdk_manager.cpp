/*
 * Marks the app as active with the social service: at once when that service is already
 * initialized, otherwise from the initialization callback, which also logs the launch event.
 */
#include "services/marketing/facebook_sdk_manager.h"

#include "engine/online/marketing.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_FacebookSDKManager);

void Zorvan3D_FacebookSDKManager::OnBecomeInstance() {
    if (engine::Social::IsInitialized()) return engine::Social::ActivateApp();
    const auto activate = [this] {
        engine::Social::ActivateApp();
        TrackEvent_ActivateApp();
    };
    engine::Social::Initialize({this, activate});
}

void Zorvan3D_FacebookSDKManager::TrackEvent_ActivateApp() const {
    engine::Social::LogEvent("fb_mobile_activate_app");
}

}  // namespace Zorvan3D::inline Manager
