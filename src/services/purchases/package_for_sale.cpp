#include "services/purchases/package_for_sale.h"

#include "core/config/economy/currency_configuration.h"
#include "engine/base/text.h"
#include "services/purchases/iap_manager.h"
#include "services/remote/firebase_sdk_manager.h"

namespace Zorvan3D::PackageForSale {

namespace {

void Claim(const IAPPackage& package, const engine::Callback<>& grant) {
    if (package.BuyByCurrencyKind() == Currentcy::RealMonney) {
        Zorvan3D_IAPManager::Instance->ClaimPaymentsOfEarlierRuns(package, grant);
    }
}

}  // namespace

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

void ClaimPaymentsOfEarlierRuns(const IAPPackage& package, engine::Callback<const std::optional<IAPData>&> resetUp,
                                engine::Callback<> grant) {
    Claim(package, grant);
    Zorvan3D_FirebaseSDKManager::Instance->OnCallBackIfLoadIAPDataSuccessfully.Add(
        resetUp.Owner(), [&package, resetUp, grant](const std::optional<IAPData>& data) {
            resetUp(data);
            Claim(package, grant);
        });
}

}  // namespace Zorvan3D::PackageForSale
