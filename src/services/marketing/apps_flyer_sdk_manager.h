#pragma once

#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// Starts the attribution service, and tells it of each purchase for real money.
class Zorvan3D_AppsFlyerSDKManager
    : public engine::SingleInstance<Zorvan3D_AppsFlyerSDKManager, engine::Lifetime::Run> {
public:
    void TrackEvent_BuyIAPPackageSuccessfully(const std::string& packageID, const std::string& packageKind,
                                              float price) const;

private:
    void OnBecomeInstance() override;
};

}  // namespace Zorvan3D::inline Manager
