/*
 * Describes the fields that pair a shop package with its currency configuration, and marks the
 * configuration as needed.
 */
#include "core/config/economy/iap_package_configurations.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_IAPPackageConfigurations);

void Zorvan3D_IAPPackageConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyConfiguration, _iapPackage);
    fields.Need(_currencyConfiguration);
}

}  // namespace Zorvan3D::inline Configuration
