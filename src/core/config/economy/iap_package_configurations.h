#pragma once

#include "core/config/economy/currency_configuration.h"
#include "core/records/iap_package.h"

namespace Zorvan3D::inline Configuration {

// One package of the shop, with the currency symbols and icons that its tile draws.
class Zorvan3D_IAPPackageConfigurations : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<Zorvan3D_CurrencyConfiguration> CurrencyConfiguration() const { return _currencyConfiguration; }
    const Zorvan3D::IAPPackage& IAPPackage() const { return _iapPackage; }

private:
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    Zorvan3D::IAPPackage _iapPackage;
};

}  // namespace Zorvan3D::inline Configuration
