/*
 * Ties a package to the store, the remote configuration, the analytics and the save. A seller
 * fetches the remote data, swaps in the product id, shows the price and registers a grant for late
 * payments. GrantPayment is the shared part of a grant, and the purchase manager also uses it for
 * packages of currencies alone.
 */
#include "services/purchases/package_for_sale.h"

#include "core/config/economy/currency_configuration.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "engine/base/text.h"
#include "services/marketing/apps_flyer_sdk_manager.h"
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
        // Without a matching entry the configured id stays.
        if (auto id = data->FindPackageID(package.PackageKind())) package.SetPackageID(std::move(*id));
    }
    return package;
}

std::string PriceText(const IAPPackage& package, const Zorvan3D_CurrencyConfiguration& currencies) {
    const auto store = Zorvan3D_IAPManager::Instance;
    std::string fromStore = store->GetPriceFromStoreConfigAsString(package);
    // The store's wording is missing until the store has started, and nothing is remembered here,
    // so a price drawn early has to be asked for again.
    if (!fromStore.empty()) return fromStore;
    return engine::Format("{} {}", currencies.GetSymbolForTMPOfCurrency(package.BuyByCurrencyKind()), package.Price());
}

bool GrantPayment(const IAPPackage& package) {
    const std::string& id = package.PackageID();
    const std::string& kind = package.PackageKind();
    const auto analytics = Zorvan3D_FirebaseSDKManager::Instance;
    analytics->TrackEvent_BuyIAPPackageSuccessfully(id);
    analytics->TrackEvent_TrackPackageKindOfIAPPackageHasBoughtSuccessfully(kind);
    Zorvan3D_AppsFlyerSDKManager::Instance->TrackEvent_BuyIAPPackageSuccessfully(
        id, kind, Zorvan3D_IAPManager::Instance->GetPriceFromStoreConfigAsNumber(package));
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (package.ProductType() == ProductType::NonConsumable) {
        if (save->HasBoughtOneTimePackage(id)) return false;
        save->UpdateBuyStateOfOneTimePackage(id);
    }
    // Only currencies are credited here; a package's chests, heroes, weapons and gears are not.
    for (const IAPCurrency& item : package.ListIAPCurrencies())
        Zorvan3D_GameUtils::Credit(item.CurrencyKind(), item.Amount());
    return true;
}

void ClaimPaymentsOfEarlierRuns(const IAPPackage& package, engine::Callback<const std::optional<IAPData>&> resetUp,
                                engine::Callback<> grant) {
    Claim(package, grant);
    Zorvan3D_FirebaseSDKManager::Instance->OnCallBackIfLoadIAPDataSuccessfully.Add(
        resetUp.Owner(), [&package, resetUp, grant](const std::optional<IAPData>& data) {
            // The order matters: `resetUp` may change the product id that Claim then reads. If it
            // turns "a" into "b", the grant is registered under both, provided the purchase
            // manager lists them. The package is captured by reference, so it must outlive this
            // subscription.
            resetUp(data);
            Claim(package, grant);
        });
}

}  // namespace Zorvan3D::PackageForSale
