#include "services/purchases/package_for_sale.h"

#include "core/config/economy/currency_configuration.h"
#include "engine/base/text.h"
#include "services/purchases/iap_manager.h"
#include "services/remote/firebase_sdk_manager.h"

namespace Zorvan3D::PackageForSale {

std::optional<IAPData> LoadedPackageData() {
    const auto remote = Zorvan3D_FirebaseSDKManager::Instance;
    return remote->HasLoaded() ? remote->DataFromFirebaseRemoteConfig().iapData : std::nullopt;
}

IAPPackage WithRemoteProductID(IAPPackage package, const std::optional<IAPData>& data) {
    if (data && !package.PackageKind().empty()) {
        if (auto id = data->FindPackageID(package.PackageKind())) package.SetPackageID(std::move(*id));
    }
    return package;
}

std::string PriceText(const IAPPackage& package, const Zorvan3D_CurrencyConfiguration& currencies) {
    const auto store = Zorvan3D_IAPManager::Instance;
    std::string fromStore = store->GetPriceFromStoreConfigAsString(package);
    if (!fromStore.empty()) return fromStore;
    return engine::Format("{} {}", currencies.GetSymbolForTMPOfCurrency(package.BuyByCurrencyKind()), package.Price());
}

}  // namespace Zorvan3D::PackageForSale
