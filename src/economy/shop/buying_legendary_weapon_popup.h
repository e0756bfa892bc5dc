#pragma once

#include <vector>

#include "economy/shop/weapon_offer_popup.h"

namespace Zorvan3D::inline UI {

// A legendary weapon on offer, one of a fixed list of packages, each naming its weapons. Bought, it gives the
// package's weapons and currencies and nine random weapons, revealed as an X-ray chest. It is rerolled free once a
// day or for rubies, and a reroll may offer the same weapon again.
class Zorvan3D_BuyingLegendaryWeaponPopup : public Zorvan3D_WeaponOfferPopup {
public:
    using Packages = std::vector<engine::Ref<Zorvan3D_IAPPackageConfigurations>>;

    void Describe(engine::Fields& fields) override;

    // Valid when it holds packages, each with a weapon; else logs the first problem.
    static bool IsWeaponShopPackages(const Packages* list);
    // The package that holds the stored weapon, drawing and storing one when none is stored.
    static engine::Ref<Zorvan3D_IAPPackageConfigurations> PackageOfTheOffer(const Packages& list);
    static std::optional<int> OfferedWeaponID();

    void Setup(Packages list, engine::Callback<> rerollSuccessAction);
    void OnShowDetailsOfLegendaryWeapons();
    void OnReroll();
    void OnBuy() override;

private:
    void OnCreate() override;

    std::optional<engine::DateTime> LastReroll() const override;
    void StampReroll() const override;
    void UpdateUIs() override;

    void UpdateWeaponModel(const IAPPackage& package, int weaponID);
    void UpdateTextAmountRewards(const IAPPackage& package);
    void UpdateTextPriceToBuy(const IAPPackage& package);
    void BuySuccess(const IAPPackage& package);

    Packages mListIAPPackageSOsForLegendaryWeapons;
    engine::Ref<engine::Button> _buttonShowDetailOfLegendaryWeapon;
    engine::Ref<engine::Button> _buttonReroll;
    engine::Ref<engine::ModelPreview> _tfmPosToShowLegendaryWeapon;
};

}  // namespace Zorvan3D::inline UI
