#pragma once

#include <optional>
#include <string>

#include "core/records/iap_package.h"
#include "engine/base/callback.h"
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

// What every grant of a store payment for the package does, whoever grants it: the purchase is reported, a package sold
// once is marked bought, and its currencies are credited. False, with nothing credited, for a package sold once that is
// bought already.
bool GrantPayment(const IAPPackage& package);

// Grants, through `grant`, a store payment for the package that an earlier run left ungranted, as a kill between the
// two does: now, for the product that `package` is sold as, and again each time the remote configuration loads, once
// `resetUp` has set the package out anew, so that a remote configuration that renames the product loses no payment.
// `package` is the owner's own, read at each claim. A package paid in the game's own currencies has none to claim.
void ClaimPaymentsOfEarlierRuns(const IAPPackage& package, engine::Callback<const std::optional<IAPData>&> resetUp,
                                engine::Callback<> grant);

}  // namespace Zorvan3D::PackageForSale
