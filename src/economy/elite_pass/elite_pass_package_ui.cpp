#include "economy/elite_pass/elite_pass_package_ui.h"

#include "core/config/economy/iap_package_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "economy/elite_pass/buying_elite_pass_popup.h"
#include "economy/elite_pass/elite_pass_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/package_for_sale.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_count_remaining_time.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ElitePassPackageUI);

void Zorvan3D_ElitePassPackageUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePackageUI::Describe(fields);
    ENGINE_FIELDS(fields, _iapPackageConfigurations, _btnBuy, _textRemainingTime, _tfmEffectActivatedSuccessfully,
                  _textPriceOnBuyingElitePassPopup);
    // The buy button and the price label belong to the offer popup, which the scene that places the tile sets: the
    // tile alone has neither, and then sells nothing.
    fields.Need(_iapPackageConfigurations, _textRemainingTime, _tfmEffectActivatedSuccessfully);
}

void Zorvan3D_ElitePassPackageUI::Check(const engine::Report& report) const {
    report.Require(_textPrice != nullptr, "the pass's tile shows its price");
}

void Zorvan3D_ElitePassPackageUI::OnCreate() {
    Zorvan3D_BasePackageUI::OnCreate();
    OnClick(_btnBuy, this, &Zorvan3D_ElitePassPackageUI::OnBuy);
    ResetUpPackages(PackageForSale::LoadedPackageData());
}

void Zorvan3D_ElitePassPackageUI::OnFirstFrame() {
    PackageForSale::ClaimPaymentsOfEarlierRuns(mIAPPackage, {this, &Zorvan3D_ElitePassPackageUI::ResetUpPackages},
                                               {this, &Zorvan3D_ElitePassPackageUI::BuySuccess});
}

void Zorvan3D_ElitePassPackageUI::ClaimPaymentsOfEarlierRunsWhileHidden() {
    PackageForSale::ClaimPaymentsOfEarlierRuns(mIAPPackage, {this, &Zorvan3D_ElitePassPackageUI::ResetUpPackages},
                                               {this, &Zorvan3D_ElitePassPackageUI::RecordPurchase});
}

void Zorvan3D_ElitePassPackageUI::ResetUpPackages(const std::optional<IAPData>& data) {
    Setup(PackageForSale::WithRemoteProductID(_iapPackageConfigurations->IAPPackage(), data));
}

void Zorvan3D_ElitePassPackageUI::Setup(const IAPPackage& package) {
    mIAPPackage = package;
    SetPrice(PackageForSale::PriceText(mIAPPackage, *_iapPackageConfigurations->CurrencyConfiguration()));
}

void Zorvan3D_ElitePassPackageUI::SetPrice(const std::string& text) {
    _textPrice->SetText(text);
    if (_textPriceOnBuyingElitePassPopup) _textPriceOnBuyingElitePassPopup->SetText(text);
}

void Zorvan3D_ElitePassPackageUI::OnShowPopup() {
    if (IsDragging()) return;
    Zorvan3D_PopupManager::Instance->ShowPopup<Zorvan3D_BuyingElitePassPopup>();
}

void Zorvan3D_ElitePassPackageUI::OnBuy() {
    // A pass that is already the player's is not sold again: a second payment would buy nothing.
    if (Zorvan3D_SaveAndLoadDataManager::Instance->HasBoughtElitePassIAP()) return;
    Zorvan3D_IAPManager::Instance->BuyProductID(mIAPPackage, {this, &Zorvan3D_ElitePassPackageUI::BuySuccess});
}

// The medals come with the first purchase only, however often the store reports it.
void Zorvan3D_ElitePassPackageUI::RecordPurchase() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (save->HasBoughtElitePassIAP()) return;
    save->UpdateBuyStateOfElitePassIAP(true);
    save->UpdateMedalToken(MEDALS_FOR_BUYING, true);
}

void Zorvan3D_ElitePassPackageUI::BuySuccess() {
    RecordPurchase();
    // The offer closes on its purchase, as the tile leaves the shop below: it would only sell again what is bought.
    const auto popups = Zorvan3D_PopupManager::Instance;
    popups->HidePopup<Zorvan3D_BuyingElitePassPopup>();
    popups->ShowAndGetPopupComponent<Zorvan3D_ElitePassUI>(true, true)->Setup();
    SetShown(_tfmEffectActivatedSuccessfully, true);
    // What is bought is no longer for sale.
    LeaveTheShop();
}

void Zorvan3D_ElitePassPackageUI::LeaveTheShop() {
    if (const auto parent = Object().Parent()) parent->SetActive(false);
}

void Zorvan3D_ElitePassPackageUI::UpdateTextRemainingTime(double remainingTime) {
    _textRemainingTime->SetupText(remainingTime,
                                  {this, [this] {
                                       Zorvan3D_PopupManager::Instance->HidePopup<Zorvan3D_BuyingElitePassPopup>();
                                       LeaveTheShop();
                                   }});
}

}  // namespace Zorvan3D::inline UI
