/*
 * Runs the popup that sells one legendary weapon package at a time and lets the player reroll it
 * for rubies or, after a wait, for free. The save remembers the offer as a weapon ID, not as a
 * package, so drawing the texts and buying both look the package up again from that ID. A reroll
 * draws another package and stores its first weapon. IsWeaponShopPackages has to pass before any
 * lookup or draw, because these read the packages without testing them.
 */
#include "economy/shop/buying_legendary_weapon_popup.h"

#include "core/config/weapons/weapon_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "economy/shop/weapon_offer_rules.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/text.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/on_click.h"

namespace Zorvan3D::inline UI {

namespace {

namespace Rules = WeaponOfferRules;

using Package = engine::Ref<Zorvan3D_IAPPackageConfigurations>;

// Looks at every weapon of the package, not only at the first one, which is what a draw stores.
bool Holds(const Package& package, int weaponID) {
    return std::ranges::any_of(package->IAPPackage().ListIAPWeapons(),
                               [weaponID](const IAPWeapon& item) { return item.WeaponConfigurationsID() == weaponID; });
}

// Any package of the list, the current one included; its first weapon is offered from now on.
Package DrawPackage(const Zorvan3D_BuyingLegendaryWeaponPopup::Packages& list) {
    // The list must not be empty, and each package needs at least one weapon, or front() below has
    // nothing to return.
    const Package drawn = list[engine::Random().Range(0, static_cast<int>(list.size()))];
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateConfigIDOfLegendaryWeaponIsShowingInShop(
        drawn->IAPPackage().ListIAPWeapons().front().WeaponConfigurationsID());
    return drawn;
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_BuyingLegendaryWeaponPopup);

void Zorvan3D_BuyingLegendaryWeaponPopup::Describe(engine::Fields& fields) {
    Zorvan3D_WeaponOfferPopup::Describe(fields);
    ENGINE_FIELDS(fields, mListIAPPackageSOsForLegendaryWeapons, _buttonShowDetailOfLegendaryWeapon, _buttonReroll,
                  _tfmPosToShowLegendaryWeapon);
    fields.Need(_buttonShowDetailOfLegendaryWeapon, _buttonReroll, _tfmPosToShowLegendaryWeapon);
}

void Zorvan3D_BuyingLegendaryWeaponPopup::OnCreate() {
    Zorvan3D_WeaponOfferPopup::OnCreate();
    OnClick(_buttonShowDetailOfLegendaryWeapon, this,
            &Zorvan3D_BuyingLegendaryWeaponPopup::OnShowDetailsOfLegendaryWeapons);
    OnClick(_buttonReroll, this, &Zorvan3D_BuyingLegendaryWeaponPopup::OnReroll);
}

std::optional<engine::DateTime> Zorvan3D_BuyingLegendaryWeaponPopup::LastReroll() const {
    return Zorvan3D_SaveAndLoadDataManager::Instance->GetBeganTimeRerolledForNewLegendaryWeaponInShop();
}

// Stamped in UTC, so that a change of the device's time zone does not shift the wait for the free
// reroll.
void Zorvan3D_BuyingLegendaryWeaponPopup::StampReroll() const {
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateBeganTimeRerolledForBuyingLegendaryWeapon(
        engine::CurrentDevice().UtcNow());
}

// One bad package refuses the whole list, since a draw may land on any entry and the search for
// the offer reads them one after another. Each cause is logged on its own.
bool Zorvan3D_BuyingLegendaryWeaponPopup::IsWeaponShopPackages(const Packages* list) {
    if (!list) {
        engine::LogError("mListIAPPackageConfigurations is null");
        return false;
    }
    if (list->empty()) {
        engine::LogError("_listIAPPackageSOsForLegendaryWeapons does not contains any element");
        return false;
    }
    for (const Package& package : *list) {
        if (!package) {
            engine::LogError("iapPackageConfigurations in _listIAPPackageSOsForLegendaryWeapons is null");
            return false;
        }
        if (package->IAPPackage().ListIAPWeapons().empty()) {
            engine::LogError("This is not weapon shop package");
            return false;
        }
    }
    return true;
}

// Has no value as long as no offer has been stored.
std::optional<int> Zorvan3D_BuyingLegendaryWeaponPopup::OfferedWeaponID() {
    return Zorvan3D_SaveAndLoadDataManager::Instance->GetConfigIDOfLegendaryWeaponIsShowingInShop();
}

// With nothing stored, this draws a package and saves it, so a mere lookup can change the save. A
// stored weapon found in several packages gives the first of them in the list. One found in none
// gives null, which callers have to test.
Package Zorvan3D_BuyingLegendaryWeaponPopup::PackageOfTheOffer(const Packages& list) {
    const auto stored = OfferedWeaponID();
    if (!stored) return DrawPackage(list);
    const auto found =
        std::ranges::find_if(list, [&stored](const Package& package) { return Holds(package, *stored); });
    return found == list.end() ? nullptr : *found;
}

void Zorvan3D_BuyingLegendaryWeaponPopup::Setup(Packages list, engine::Callback<> rerollSuccessAction) {
    // The list is in place before Open, because UpdateUIs reads it from the member.
    mListIAPPackageSOsForLegendaryWeapons = std::move(list);
    Open(std::move(rerollSuccessAction));
}

void Zorvan3D_BuyingLegendaryWeaponPopup::OnShowDetailsOfLegendaryWeapons() {
    const auto offered = OfferedWeaponID();
    if (!offered) return;
    ShowDetails(Zorvan3D_WeaponManager::Instance->GetWeaponSO_BasedOnID(*offered), {});
}

void Zorvan3D_BuyingLegendaryWeaponPopup::UpdateUIs() {
    // An icon and its amount are one blank apart, as on every other price of the game.
    const std::string symbol = _currencyConfiguration->GetSymbolForTMPOfCurrency(Currentcy::Ruby) + " ";
    // Written before the list is checked, so the reroll button shows its price even when the
    // packages are refused.
    _textPriceToReroll->SetText(
        symbol + (HasPassedWaitingTimeToFreeReroll() ? std::string("Free") : std::to_string(Rules::PRICE_TO_REROLL)));
    if (!IsWeaponShopPackages(&mListIAPPackageSOsForLegendaryWeapons)) return;
    // The old model goes before the lookup, so that none is left standing when the stored weapon
    // is in no package.
    HideModel();
    const auto package = PackageOfTheOffer(mListIAPPackageSOsForLegendaryWeapons);
    if (!package) return;
    UpdateTextAmountRewards(package->IAPPackage());
    UpdateTextPriceToBuy(package->IAPPackage());
    // The ID has a value by now: the lookup either found the package through it or has just drawn
    // one and stored its weapon.
    UpdateWeaponModel(package->IAPPackage(), *OfferedWeaponID());
}

// One model, however many of the package's items name the weapon: a second would stand in the first and outlive it.
void Zorvan3D_BuyingLegendaryWeaponPopup::UpdateWeaponModel(const IAPPackage& package, int weaponID) {
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    HideModel();
    const auto& items = package.ListIAPWeapons();
    // The model is shown only if the package really holds the weapon.
    if (std::ranges::find(items, weaponID, &IAPWeapon::WeaponConfigurationsID) != items.end())
        ShowModel(_tfmPosToShowLegendaryWeapon, weapons->GetWeaponSO_BasedOnID(weaponID));
}

// Plain numbers, and the package's weapons besides the random ones: the legendary offer's rules write its contents in
// full ("10000"), where the five-star offer beside it shortens them from 10,000 on ("10K").
void Zorvan3D_BuyingLegendaryWeaponPopup::UpdateTextAmountRewards(const IAPPackage& package) {
    // Adds up copies, not entries: two items with amounts 1 and 2 add 3 to the random weapons.
    int weapons = Rules::NUMBER_RANDOM_WEAPONS;
    for (const IAPWeapon& item : package.ListIAPWeapons()) weapons += item.Amount();
    ShowRewardAmounts(package, weapons, [](int amount) { return std::to_string(amount); });
}

// On the buy button, so that the player sees what the purchase costs, in the currency that it takes.
void Zorvan3D_BuyingLegendaryWeaponPopup::UpdateTextPriceToBuy(const IAPPackage& package) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const Currentcy paying = package.BuyByCurrencyKind();
    _textPriceToBuy->SetText(engine::Format("{} {}", _currencyConfiguration->GetSymbolForTMPOfCurrency(paying),
                                            engine::ToInt(package.Price())));
    // Compares the price itself, not the whole number on the button. Owning exactly the price is
    // enough: at a price of 100, a balance of 100 stays white and 99 turns red.
    const bool isShort = package.Price() > static_cast<float>(save->GetAmountCurrencies(paying));
    _textPriceToBuy->SetColor(isShort ? engine::Color::RED : engine::Color::WHITE);
}

// Short of rubies, the player is told so, as the five-star offer does.
void Zorvan3D_BuyingLegendaryWeaponPopup::OnReroll() {
    // Checked before the payment, so that a list without a valid offer costs the player nothing.
    if (!IsWeaponShopPackages(&mListIAPPackageSOsForLegendaryWeapons)) return;
    // Read once, before the reroll changes anything, as the payment and the rebuild below must go
    // by the same answer.
    const bool isFree = HasPassedWaitingTimeToFreeReroll();
    // When the reroll is free, the && stops before TryToPay, so no rubies are taken.
    if (!isFree && !Zorvan3D_GameUtils::TryToPay(Currentcy::Ruby, Rules::PRICE_TO_REROLL))
        return Rules::RefuseShortfall(_buttonReroll, Zorvan3D_WarningPopup::GetOffsetAnchorPositionDefault());
    DrawPackage(mListIAPPackageSOsForLegendaryWeapons);
    // A free reroll leaves the balance alone, so there is nothing to rebuild.
    if (!isFree) Rules::RebuildInventoryAndHeader();
    Rerolled();
}

void Zorvan3D_BuyingLegendaryWeaponPopup::OnBuy() {
    // The stored offer is required here because PackageOfTheOffer would otherwise draw a new
    // package, and the player would pay for one that was not on screen.
    if (!IsWeaponShopPackages(&mListIAPPackageSOsForLegendaryWeapons) || !OfferedWeaponID()) return;
    const auto package = PackageOfTheOffer(mListIAPPackageSOsForLegendaryWeapons);
    if (!package) return;
    const IAPPackage& offer = package->IAPPackage();
    if (CanAfford(offer)) BuySuccess(offer);
}

// The package's own weapons are granted but not revealed: the player finds them in the inventory.
void Zorvan3D_BuyingLegendaryWeaponPopup::BuySuccess(const IAPPackage& package) {
    // The lambda holds the package by reference, and OnBuy keeps that package alive only until it
    // returns, so the lambda must not be kept for later.
    Sell(package, [&package] {
        const auto weapons = Zorvan3D_WeaponManager::Instance;
        // Every item counts here, unlike with the model: two entries for the same weapon both
        // grant their copies.
        for (const IAPWeapon& item : package.ListIAPWeapons())
            weapons->GrantCopies(weapons->GetWeaponSO_BasedOnID(item.WeaponConfigurationsID()), item.Amount());
        return Weapons{};
    });
}

}  // namespace Zorvan3D::inline UI
