#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/records/iap_package.h"
#include "home/trial/trial_popup.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_IAPPackageConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline Manager {
struct IAPData;
}  // namespace Zorvan3D::inline Manager

namespace Zorvan3D::inline UI {

// Offers the weapon whose trial is over for good, at the levels of the best weapon in the backpack, in place of the
// weapon whose slot it took. It costs rubies; a player who is short may buy a package of rubies for money instead,
// and keeps what the package leaves over. Only a package that covers the price is offered.
class Zorvan3D_BuyingTrialWeapon : public Zorvan3D_TrialPopup {
public:
    static constexpr int UNAFFORDABLE = 1'000'000;

    void Describe(engine::Fields& fields) override;

    // Called by the HUD's button once the popup shows.
    void Setup();
    void OnBuy();
    // The store has been paid for `package`.
    void DoActionIfBoughtSuccessfully(const IAPPackage& package, int price);
    void OnClose() override;

    // Among `configurations`, the last that pays at least `price` in rubies, or the one the remote configuration
    // names for its kind instead. None when none covers the price.
    static engine::Ref<Zorvan3D_IAPPackageConfigurations> GetCorrespondingIAPPackageAlongWithAmountRubyToBuyTrialWeapon(
        const std::vector<engine::Ref<Zorvan3D_IAPPackageConfigurations>>& configurations,
        const std::optional<IAPData>& iapData, int price);
    // The package that `configuration` sells, with its store id as the remote configuration has it; none when it
    // would not cover the price, as a remote swap may have it.
    static std::optional<IAPPackage> PackageToOffer(const Zorvan3D_IAPPackageConfigurations* configuration,
                                                    const std::optional<IAPData>& iapData, int price);

private:
    void OnCreate() override;

    void UpdateWeaponModelUI(const Zorvan3D_WeaponConfigurations& weapon);
    void UpdateLevelSymbols(int stars) const;
    void ShowAffordability();
    void SetUpPackages(const std::optional<IAPData>& iapData,
                       const engine::Ref<Zorvan3D_IAPPackageConfigurations>& currentIAPPackageSO);
    void GrantWeapon();

    std::vector<engine::Ref<Zorvan3D_IAPPackageConfigurations>> _listConfigurationOfIAPPackages;
    engine::Ref<engine::Button> _buttonBuy;
    engine::Ref<engine::Text> _textPrice;
    engine::Ref<engine::Text> _textAmountRubyToBuy;
    engine::Ref<engine::Text> _textWeaponName;
    engine::Ref<engine::SceneObject> _warningNotEnoughRubyToBuy;
    engine::Ref<engine::SceneObject> _containerWeaponModel;
    engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> _touchOnImageToRotateModelUI;
    engine::Ref<engine::Sprite> _upgradedSymbolForLimitBreak;
    std::vector<engine::Ref<engine::Image>> _listLimitBreakSymbols;
    engine::Ref<engine::Sprite> _upgradedSymbolForRanking;
    std::vector<engine::Ref<engine::Image>> _listRankingSymbols;

    int mAmountRubyToBuyTrialWeapon = UNAFFORDABLE;
    // The levels of the best weapon in the backpack, which the bought weapon receives.
    int mUpgradeLevelOfTrialWeapon = 0;
    std::uint8_t mLimitBreakLevelOfTrialWeapon = 0;
    std::uint8_t mRankingLevelOfTrialWeapon = 0;
    std::optional<IAPPackage> mIAPPackage;
    engine::Ref<engine::SceneObject> mTfmWeaponModelUI;
};

}  // namespace Zorvan3D::inline UI
