#pragma once

#include <optional>
#include <string>

#include "core/records/iap_package.h"
#include "services/remote/remote_data.h"

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
}  // namespace Zorvan3D::inline Configuration

// How a package that the game sells is set out for sale: which store product it is, and what it is said to cost. The
// shop's tiles, the elite pass and the trial weapon's ruby packages all sell their packages this way.
namespace Zorvan3D::PackageForSale {

// The remote package data, once the remote configuration has loaded; nothing before.
std::optional<IAPData> LoadedPackageData();

// The package as it is sold: the configured one, with the product id of the first remote entry of its kind. Only the
// id is ever replaced, and only for a package that has a kind, so that an entry without one names nothing.
IAPPackage WithRemoteProductID(IAPPackage package, const std::optional<IAPData>& data);

// The price as the store words it when it knows the product, else the configured price after its currency's symbol.
std::string PriceText(const IAPPackage& package, const Zorvan3D_CurrencyConfiguration& currencies);

}  // namespace Zorvan3D::PackageForSale
