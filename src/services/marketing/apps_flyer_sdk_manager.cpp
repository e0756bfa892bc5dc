/*
 * Starts the attribution service when this becomes the instance, with its replies merely logged
 * under their labels, and sends a purchase event for each call that reports one.
 */
#include "services/marketing/apps_flyer_sdk_manager.h"

#include "engine/base/log.h"
#include "engine/online/marketing.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_AppsFlyerSDKManager);

void Zorvan3D_AppsFlyerSDKManager::OnBecomeInstance() {
    // The label is kept as a view, not copied, so its text must outlive the callback; the string
    // literals passed below do.
    const auto logAs = [this](std::string_view label) -> engine::Callback<const std::string&> {
        return {this, [label](const std::string& text) { engine::LogInfo("{}: {}", label, text); }};
    };
    engine::Attribution::Start({.onConversion = logAs("didReceiveConversionData"),
                                .onConversionFailed = logAs("didReceiveConversionDataWithError"),
                                .onAppOpen = logAs("onAppOpenAttribution"),
                                .onAppOpenFailed = logAs("onAppOpenAttributionFailure")});
}

void Zorvan3D_AppsFlyerSDKManager::TrackEvent_BuyIAPPackageSuccessfully(const std::string& packageID,
                                                                        const std::string& packageKind,
                                                                        float price) const {
    // The second parameter is keyed by the package's kind and has the product id as its value.
    engine::Attribution::SendEvent("af_purchase", {{"af_revenue", engine::FloatText(price)}, {packageKind, packageID}});
}

}  // namespace Zorvan3D::inline Manager
