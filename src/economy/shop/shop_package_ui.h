#pragma once

#include <optional>
#include <vector>

#include "core/config/economy/iap_package_configurations.h"
#include "economy/shop/package_drag.h"
#include "economy/shop/package_resource_ui.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "services/remote/remote_data.h"

namespace engine {
class EventTrigger;
}  // namespace engine

namespace Zorvan3D::inline UI {

// The tile of one package for sale, and its purchase. A package sold for money goes through the store and is credited
// when the store reports the payment; any other is paid at once from the player's balance. A package of chests is
// confirmed in the chest popup first, then each of its chests is opened on the spot.
class Zorvan3D_ShopPackageUI : public engine::Component, public engine::DragHandler {
public:
    static constexpr float CLAIM_FLIGHT_SECONDS = 2.f;

    void Describe(engine::Fields& fields) override;

    void Setup(IAPPackage package);
    // Sells the configured package, under the product id that the remote data gives its kind, if any.
    void ResetUpPackages(const std::optional<IAPData>& data);
    void SetScrollViewForOverrideDragEvent(engine::Ref<engine::ScrollView> list) { mDrag.SetScrollView(list); }

    const std::string& GetPackageID() const { return mIAPPackage.PackageID(); }
    std::string GetPackageKind() const;
    engine::Ref<Zorvan3D_IAPPackageConfigurations> GetIAPPackageConfigurations() const {
        return _IAPPackageConfigurations;
    }
    const IAPPackage& WorkingPackage() const { return mIAPPackage; }
    // Runs once, after the next payment through the store of this tile.
    void SetAccompanyingBuySuccessfullyAction(engine::Callback<> action) {
        mAccompanyingActionIfBuyIAPSuccessfully = std::move(action);
    }

    void OnBuyIAP();
    void ClaimResourceIfBuyIAPSuccessBy_RealMoney();
    void ClaimResourceIfBuyIAPSuccessBy_NonRealMoney();
    void ShowWarningNotEnoughResources();
    engine::Routine ShowClaimCurrenciesEffect(Currentcy kind);
    void CallBackWhenOpenChest();
    void CallBackWhenCloseChest();

    void OnBeginDrag(const engine::PointerEvent& event) override { mDrag.Begin(event); }
    void OnDrag(const engine::PointerEvent& event) override { mDrag.Move(event); }
    void OnEndDrag(const engine::PointerEvent& event) override { mDrag.End(event); }

    engine::Ref<Zorvan3D_IAPPackageConfigurations> _IAPPackageConfigurations;
    engine::Callback<> mAccompanyingActionIfBuyIAPSuccessfully;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;

    std::string PriceText() const;
    void ShowContents();
    bool IsBoughtOnce() const;
    void CreditCurrencies();
    void OpenChestsPaidFor(int price);

    engine::Ref<engine::EventTrigger> _etBuy;
    engine::Ref<engine::Text> _textPrice;
    engine::Ref<engine::Text> _textPromotion;
    std::vector<CurrencyResourceUI> _listCurrencyResourceUIs;
    std::vector<ChestResourceUI> _listChestResourceUIs;
    std::vector<HeroResourceUI> _listHeroResourceUIs;
    std::vector<WeaponResourceUI> _listWeaponResourceUIs;
    std::vector<GearResourceUI> _listGearResourceUIs;

    IAPPackage mIAPPackage;
    PackageDrag mDrag;
};

}  // namespace Zorvan3D::inline UI
