#pragma once

#include "core/config/economy/iap_package_configurations.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// The tile of one package for sale.
// TODO(economy): its look and its purchase.
class Zorvan3D_ShopPackageUI : public engine::Component {
public:
    engine::Ref<Zorvan3D_IAPPackageConfigurations> _IAPPackageConfigurations;
    engine::Callback<> mAccompanyingActionIfBuyIAPSuccessfully;
};

}  // namespace Zorvan3D::inline UI
