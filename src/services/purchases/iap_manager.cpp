#include "services/purchases/iap_manager.h"

#include "core/config/economy/currency_configuration.h"
#include "core/config/economy/iap_package_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/reward_effects.h"
#include "core/utils/texts.h"
#include "engine/base/log.h"
#include "services/purchases/package_for_sale.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_IAPManager);

namespace {

namespace AppStore = engine::AppStore;

// What the store's sheet calls a package: "500 Ruby", or for one without currencies its kind, "Elite pass".
// The store's title of a package: what it holds, in the names the player reads elsewhere.
std::string TitleOf(const Zorvan3D_IAPPackageConfigurations& configuration) {
    const IAPPackage& package = configuration.IAPPackage();
    const auto names = configuration.CurrencyConfiguration();
    std::vector<std::string> amounts;
    for (const IAPCurrency& currency : package.ListIAPCurrencies()) {
        const std::string name = names->GetCurrencyName(currency.CurrencyKind());
        // The amount reads as the shop's tiles write it, "6 000".
        const std::string amount =
            Zorvan3D_GameUtils::ConvertAmountIntoStringHasSeparatorCharacter(currency.Amount(), " ");
        amounts.push_back(name.empty() ? engine::Format("{} {}", amount, currency.CurrencyKind())
                                       : engine::Format("{} {}", amount, name));
    }
    if (!amounts.empty()) return engine::Join(amounts, " + ");
    const std::string kind = engine::Replace(package.PackageKind(), "_", " ");
    return engine::ToUpper(kind.substr(0, 1)) + kind.substr(1);
}

void PurchaseProcessingResultLogs(bool isBoughtSuccess, const std::string& productID) {
    engine::LogInfo("ProcessPurchase: {0}. Product: '{1}'", isBoughtSuccess ? "PASS" : "FAIL", productID);
}

void Grant(const std::string& productID, const engine::Callback<>& successAction) {
    successAction();
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    save->UpdateUserPremiumState(true, save->GetSecurityCompareValueInRuntimeFor_UserPremium());
    PurchaseProcessingResultLogs(true, productID);
}

}  // namespace

void Zorvan3D_IAPManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listIAPConfigurations);
    fields.Need(_listIAPConfigurations);
}

void Zorvan3D_IAPManager::OnBecomeInstance() {
    InitializePurchasing();
}

void Zorvan3D_IAPManager::InitializePurchasing() {
    std::vector<AppStore::Product> products;
    for (const auto& configuration : _listIAPConfigurations) {
        const IAPPackage& package = configuration->IAPPackage();
        if (package.PackageID().empty() || package.PackageKind().empty()) continue;
        if (mProductTypes.Add(package.PackageID(), package.ProductType())) {
            products.push_back({package.PackageID(), TitleOf(*configuration), package.Price()});
        }
    }
    AppStore::Initialize(std::move(products), this);
}

std::optional<AppStore::Product> Zorvan3D_IAPManager::FindProduct(const IAPPackage& iapPackage) const {
    const ProductType* type = mProductTypes.Find(iapPackage.PackageID());
    if (!type || *type != iapPackage.ProductType()) return std::nullopt;
    return AppStore::FindProduct(iapPackage.PackageID());
}

std::string Zorvan3D_IAPManager::GetPriceFromStoreConfigAsString(const IAPPackage& iapPackage) const {
    const auto product = FindProduct(iapPackage);
    return product ? product->PriceText() : "";
}

float Zorvan3D_IAPManager::GetPriceFromStoreConfigAsNumber(const IAPPackage& iapPackage) const {
    const auto product = FindProduct(iapPackage);
    return product ? product->price : 0.f;
}

void Zorvan3D_IAPManager::BuyProductID(const IAPPackage& iapPackage, engine::Callback<> callback) {
    const std::string& productID = iapPackage.PackageID();
    engine::LogInfo("iapPackage.PackageID: {}", productID);
    if (!AppStore::IsInitialized()) return engine::LogWarning("BuyProductID FAIL. Not initialized.");
    if (!FindProduct(iapPackage)) {
        return engine::LogWarning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    if (callback && mPaidButNotGranted.Remove(productID)) {
        Grant(productID, callback);
        return AppStore::CompletePending(productID);
    }
    // Each product keeps its own success action. With one action for all, a purchase started while another was under
    // way would grant the first one's package for the second one's payment. A second tap on a product already under
    // way starts nothing more.
    const bool isUnderWay = static_cast<bool>(mPurchasedSuccessActions.Get(productID));
    if (isUnderWay) return;
    mPurchasedSuccessActions[productID] = std::move(callback);
    engine::LogInfo("Purchasing product asychronously: '{0}'", productID);
    AppStore::Purchase(productID);
}

void Zorvan3D_IAPManager::ClaimPaymentsOfEarlierRuns(const IAPPackage& iapPackage, engine::Callback<> grant) {
    const std::string& productID = iapPackage.PackageID();
    if (!mProductTypes.Contains(productID)) return;
    if (mPaidButNotGranted.Remove(productID)) {
        Grant(productID, grant);
        AppStore::CompletePending(productID);
    }
    mGrantsForEarlierRuns[productID] = std::move(grant);
}

void Zorvan3D_IAPManager::RestorePurchases() const {
    if (!AppStore::IsInitialized()) return engine::LogWarning("RestorePurchases FAIL. Not initialized.");
    engine::LogInfo("RestorePurchases FAIL. Not supported on this platform. Current = {}", AppStore::PlatformName());
}

void Zorvan3D_IAPManager::OnInitialized() {
    engine::LogInfo("OnInitialized: PASS");
}

void Zorvan3D_IAPManager::OnInitializeFailed(AppStore::InitializationFailure reason) {
    engine::LogWarning("OnInitializeFailed InitializationFailureReason:{}", reason);
}

AppStore::Processing Zorvan3D_IAPManager::ProcessPurchase(const std::string& productID) {
    if (!mProductTypes.Contains(productID)) {
        PurchaseProcessingResultLogs(false, productID);
        return AppStore::Processing::Complete;
    }
    engine::Callback<> successAction = std::exchange(mPurchasedSuccessActions[productID], nullptr);
    if (!successAction) successAction = mGrantsForEarlierRuns.Get(productID);
    if (!successAction) successAction = GrantWithoutItsScreen(productID);
    if (!successAction) {
        mPaidButNotGranted.Add(productID);
        return AppStore::Processing::Pending;
    }
    Grant(productID, successAction);
    return AppStore::Processing::Complete;
}

// A package of currencies alone needs no screen of its own to be granted: its payment is granted as it comes, so that
// one sold only in a popup that the player has not opened, or on a page that is locked, does not wait for it. Any other
// waits for the screen that sells it.
engine::Callback<> Zorvan3D_IAPManager::GrantWithoutItsScreen(const std::string& productID) const {
    for (const auto& configuration : _listIAPConfigurations) {
        const IAPPackage& package = configuration->IAPPackage();
        if (package.PackageID() != productID || package.PackageKind().empty()) continue;
        const bool isCurrenciesAlone = !package.ListIAPCurrencies().empty() && package.ListIAPChests().empty() &&
                                       package.ListIAPHeroes().empty() && package.ListIAPWeapons().empty() &&
                                       package.ListIAPGears().empty();
        if (!isCurrenciesAlone) return nullptr;
        return {this, [package] {
                    PackageForSale::GrantPayment(package);
                    Zorvan3D_GameUtils::UpdateAmountForCurrencyUI();
                }};
    }
    return nullptr;
}

void Zorvan3D_IAPManager::OnPurchaseFailed(const std::string& productID, AppStore::PurchaseFailure reason) {
    mPurchasedSuccessActions.Remove(productID);
    engine::LogInfo("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productID, reason);
}

}  // namespace Zorvan3D::inline Manager
