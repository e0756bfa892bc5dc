#pragma once

#include "core/records/iap_package.h"
#include "engine/base/ordered_map.h"
#include "engine/online/app_store.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Configuration {
class Zorvan3D_IAPPackageConfigurations;
}

namespace Zorvan3D::inline Manager {

// Sells packages for real money. The grant is the success action of whoever asks. A payment that finds no such action,
// as after a kill in the middle of a purchase, is granted as it comes when its package holds currencies alone, and
// otherwise stays with the store until the screen that sells its package claims it, or until that package is next
// asked for.
class Zorvan3D_IAPManager : public engine::SingleInstance<Zorvan3D_IAPManager, engine::Lifetime::Run>,
                            public engine::AppStore::Listener {
public:
    void Describe(engine::Fields& fields) override;

    // A failure is only logged. When the package has been paid for already, the action runs inside this call.
    void BuyProductID(const IAPPackage& iapPackage, engine::Callback<> callback);
    // Names the grant of a payment for the package that no purchase of this run is waiting for: it runs at once for
    // one already delivered, and otherwise when the store delivers one. The last screen to ask for a package wins.
    void ClaimPaymentsOfEarlierRuns(const IAPPackage& iapPackage, engine::Callback<> grant);
    // Empty, or 0, for a package that the store does not sell, and until the store has started.
    std::string GetPriceFromStoreConfigAsString(const IAPPackage& iapPackage) const;
    float GetPriceFromStoreConfigAsNumber(const IAPPackage& iapPackage) const;
    void RestorePurchases() const;

private:
    void OnBecomeInstance() override;
    void InitializePurchasing();
    std::optional<engine::AppStore::Product> FindProduct(const IAPPackage& iapPackage) const;
    // Nothing for a package that only the screen that sells it can grant.
    engine::Callback<> GrantWithoutItsScreen(const std::string& productID) const;

    void OnInitialized() override;
    void OnInitializeFailed(engine::AppStore::InitializationFailure reason) override;
    engine::AppStore::Processing ProcessPurchase(const std::string& productID) override;
    void OnPurchaseFailed(const std::string& productID, engine::AppStore::PurchaseFailure reason) override;

    std::vector<engine::Ref<Zorvan3D_IAPPackageConfigurations>> _listIAPConfigurations;

    // All four go by product id.
    engine::OrderedMap<std::string, ProductType> mProductTypes;
    engine::OrderedMap<std::string, engine::Callback<>> mPurchasedSuccessActions;
    engine::OrderedMap<std::string, engine::Callback<>> mGrantsForEarlierRuns;
    engine::OrderedSet<std::string> mPaidButNotGranted;
};

}  // namespace Zorvan3D::inline Manager
