/*
 * Sells the trial weapon for rubies, or through a ruby package bought with money when the player
 * is short. Setup holds the fight, reads the price and the levels to grant, and ShowAffordability
 * then decides what the button offers. OnBuy either pays in rubies and grants at once, or starts a
 * store purchase whose callback credits the change before granting. Both paths end in GrantWeapon,
 * which closes the popup and so resumes the fight. The price, the levels and the offered package
 * are kept in members between these steps, so Setup has to run before a purchase.
 */
#include "home/trial/buying_trial_weapon.h"

#include <algorithm>
#include <ranges>

#include "core/config/economy/iap_package_configurations.h"
#include "core/flow/game_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/economy.h"
#include "core/utils/payment.h"
#include "core/utils/texts.h"
#include "core/utils/weapon_progression.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/package_for_sale.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"
#include "ui/widgets/touch_on_image_to_rotate_model_ui.h"

namespace Zorvan3D::inline UI {

namespace {

using Configurations = std::vector<engine::Ref<Zorvan3D_IAPPackageConfigurations>>;

// What a package pays in rubies: its last ruby entry, if it has one.
std::optional<int> RubiesOf(const IAPPackage& package) {
    const auto& currencies = package.ListIAPCurrencies();
    const auto backwards = currencies | std::views::reverse;
    // Searching the reversed view finds the last match first: with ruby entries of 100 and then
    // 300, the result is 300.
    const auto last = std::ranges::find(backwards, Currentcy::Ruby, &IAPCurrency::CurrencyKind);
    if (last == backwards.end()) return std::nullopt;
    return last->Amount();
}

bool Covers(const IAPPackage& package, int price) {
    // A package without a ruby entry counts as 0 rubies, so it cannot cover a positive price.
    return RubiesOf(package).value_or(0) >= price;
}

// Shown when the store returns no price text and the configuration has no currency configuration.
constexpr auto UNKNOWN_PRICE = "Unknow";

std::string RubyText(int rubies) {
    return "<sprite=1> " + Zorvan3D_GameUtils::GetValueShowInUI(rubies);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_BuyingTrialWeapon);

void Zorvan3D_BuyingTrialWeapon::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _listConfigurationOfIAPPackages, _buttonBuy, _textPrice, _textAmountRubyToBuy,
                  _textWeaponName, _warningNotEnoughRubyToBuy, _containerWeaponModel, _touchOnImageToRotateModelUI,
                  _upgradedSymbolForLimitBreak, _listLimitBreakSymbols, _upgradedSymbolForRanking, _listRankingSymbols);
    fields.Need(_listConfigurationOfIAPPackages, _buttonBuy, _textPrice, _textAmountRubyToBuy, _textWeaponName,
                _warningNotEnoughRubyToBuy, _containerWeaponModel, _touchOnImageToRotateModelUI,
                _upgradedSymbolForLimitBreak, _listLimitBreakSymbols, _upgradedSymbolForRanking, _listRankingSymbols);
}

void Zorvan3D_BuyingTrialWeapon::OnCreate() {
    OnClick(_buttonBuy, this, &Zorvan3D_BuyingTrialWeapon::OnBuy);
    Zorvan3D_BasePopup::OnCreate();
}

void Zorvan3D_BuyingTrialWeapon::Setup() {
    // The member is cleared as the old model is destroyed, so it does not keep pointing at that
    // model if Setup returns early below.
    if (mTfmWeaponModelUI) std::exchange(mTfmWeaponModelUI, nullptr)->Destroy();
    // Comes before the early return, so the fight is held even when there is no valid weapon to
    // show; OnClose resumes it.
    HoldFight();
    StartRoutine(WaitToSetTransparencySortMode());
    const auto game = Zorvan3D_GameManager::Instance;
    if (!game || !Zorvan3D_GameUtils::IsValidForWeaponInfo(game->TrialWeaponInfo())) return;

    const Zorvan3D_WeaponConfigurations& weapon = *game->TrialWeaponInfo().WeaponConfiguration();
    // Has to be set before ShowAffordability, which compares it with the player's rubies and picks
    // a package by it.
    mAmountRubyToBuyTrialWeapon = game->GetAmountRubyToBuyTrialWeapon();
    UpdateWeaponModelUI(weapon);
    // When no best weapon is found, default levels are used.
    const Zorvan3D_GameUtils::WeaponLevels best =
        Zorvan3D_GameUtils::TryToSetupTrialWeaponBasedOnBestUsingWeaponsInCurrentBackpack().value_or(
            Zorvan3D_GameUtils::WeaponLevels());
    mUpgradeLevelOfTrialWeapon = best.upgradeLevel;
    mLimitBreakLevelOfTrialWeapon = static_cast<std::uint8_t>(best.limitBreakLevel);
    mRankingLevelOfTrialWeapon = static_cast<std::uint8_t>(best.rankingLevel);
    // Reads the three level members, so they have to be assigned first.
    UpdateLevelSymbols(weapon.AmountStars());
    _textWeaponName->SetText(weapon.DisplayName());
    _textAmountRubyToBuy->SetText(RubyText(mAmountRubyToBuyTrialWeapon));
    ShowAffordability();
}

void Zorvan3D_BuyingTrialWeapon::UpdateWeaponModelUI(const Zorvan3D_WeaponConfigurations& weapon) {
    mTfmWeaponModelUI = ShowWeaponModel(_containerWeaponModel, weapon, _touchOnImageToRotateModelUI);
}

void Zorvan3D_BuyingTrialWeapon::UpdateLevelSymbols(int stars) const {
    const int limitBreaks = mLimitBreakLevelOfTrialWeapon;
    // Below the star count, the rank shown is worked out from the stored ranking level and the
    // limit break level. Once the limit breaks reach the stars, it is one less than the limit
    // breaks: 5 of 5 marks 4 ranks.
    const int ranks = limitBreaks < stars ? Zorvan3D_GameUtils::GetRankingLevelForCurrentLimitBreakLevel(
                                                mRankingLevelOfTrialWeapon, limitBreaks)
                                          : limitBreaks - 1;
    const auto mark = [](const std::vector<engine::Ref<engine::Image>>& images, int count,
                         const engine::Ref<engine::Sprite>& sprite) {
        // The lower bound matters because limitBreaks - 1 can be -1, and a view cannot take a
        // negative count. A count beyond the list marks the whole list.
        for (const auto& image : images | std::views::take(std::max(count, 0))) image->SetSprite(sprite);
    };
    // A weapon without upgrades gets no symbols marked, whatever its other two levels are.
    if (mUpgradeLevelOfTrialWeapon <= 0) return;
    mark(_listLimitBreakSymbols, limitBreaks, _upgradedSymbolForLimitBreak);
    mark(_listRankingSymbols, ranks, _upgradedSymbolForRanking);
}

// Short of rubies, the player is offered the money path, and only through a package that leaves nothing to pay.
void Zorvan3D_BuyingTrialWeapon::ShowAffordability() {
    const int rubies = Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(Currentcy::Ruby);
    // Having exactly the price is enough: at a price of 300, 299 rubies are short and 300 are not.
    const bool isShort = rubies < mAmountRubyToBuyTrialWeapon;
    // Drops the package of an earlier call, so that a player who can now pay in rubies has no
    // money offer left over.
    mIAPPackage.reset();
    if (isShort) {
        const std::optional<IAPData> remote = PackageForSale::LoadedPackageData();
        SetUpPackages(remote, GetCorrespondingIAPPackageAlongWithAmountRubyToBuyTrialWeapon(
                                  _listConfigurationOfIAPPackages, remote, mAmountRubyToBuyTrialWeapon));
    } else {
        _textPrice->SetText(RubyText(mAmountRubyToBuyTrialWeapon));
    }
    SetShown(_warningNotEnoughRubyToBuy, isShort);
    _textAmountRubyToBuy->SetColor(isShort ? engine::Color::RED : engine::Color::WHITE);
    // A short player can press the button only if SetUpPackages found a package to offer.
    _buttonBuy->SetInteractable(!isShort || mIAPPackage);
}

// Without a package to offer, the button shows the price in rubies and buys nothing.
void Zorvan3D_BuyingTrialWeapon::SetUpPackages(
    const std::optional<IAPData>& iapData, const engine::Ref<Zorvan3D_IAPPackageConfigurations>& currentIAPPackageSO) {
    // A result here also proves that currentIAPPackageSO is not null, since PackageToOffer returns
    // nothing for a null configuration. The dereference at the end of this method relies on that.
    mIAPPackage = PackageToOffer(currentIAPPackageSO.Get(), iapData, mAmountRubyToBuyTrialWeapon);
    if (!mIAPPackage) return _textPrice->SetText(RubyText(mAmountRubyToBuyTrialWeapon));
    const std::string configured = engine::Format("$ {}", mIAPPackage->Price());
    const std::string localized = Zorvan3D_IAPManager::Instance->GetPriceFromStoreConfigAsString(*mIAPPackage);
    // The store's own price text takes precedence over the configured dollar price.
    if (!localized.empty()) return _textPrice->SetText(localized);
    _textPrice->SetText(currentIAPPackageSO->CurrencyConfiguration() ? configured : UNKNOWN_PRICE);
}

engine::Ref<Zorvan3D_IAPPackageConfigurations>
Zorvan3D_BuyingTrialWeapon::GetCorrespondingIAPPackageAlongWithAmountRubyToBuyTrialWeapon(
    const Configurations& configurations, const std::optional<IAPData>& iapData, int price) {
    const auto covering = [price](const auto& configuration) {
        // Null entries are passed over, here and in the search by package id below.
        return configuration && Covers(configuration->IAPPackage(), price);
    };
    const auto backwards = configurations | std::views::reverse;
    // The order of the list decides, not the closest fit: for a price of 400 among packages of
    // 100, 500 and 1200, the one of 1200 is found.
    const auto last = std::ranges::find_if(backwards, covering);
    if (last == backwards.end()) return nullptr;
    const std::string kind = (*last)->IAPPackage().PackageKind();
    const std::optional<std::string> remoteID =
        iapData && !kind.empty() ? iapData->FindPackageID(kind) : std::optional<std::string>();
    if (!remoteID) return *last;
    // This search goes by id alone and does not check the price again; PackageToOffer does so
    // before anything is offered.
    const auto swapped = std::ranges::find_if(configurations, [&](const auto& configuration) {
        return configuration && configuration->IAPPackage().PackageID() == *remoteID;
    });
    // A remote id that no configuration carries falls back to the covering package found above.
    return swapped != configurations.end() ? *swapped : *last;
}

std::optional<IAPPackage> Zorvan3D_BuyingTrialWeapon::PackageToOffer(
    const Zorvan3D_IAPPackageConfigurations* configuration, const std::optional<IAPData>& iapData, int price) {
    if (!configuration) return std::nullopt;
    IAPPackage package = PackageForSale::WithRemoteProductID(configuration->IAPPackage(), iapData);
    // A remote swap may land on a smaller package, whose change would be negative.
    if (!Covers(package, price)) return std::nullopt;
    return package;
}

void Zorvan3D_BuyingTrialWeapon::OnBuy() {
    // None while a reconnection starts the run afresh.
    if (!Zorvan3D_GameManager::Instance) return;
    const auto purchases = Zorvan3D_IAPManager::Instance;
    // Copied, because the store answers later and the change must be reckoned from the price at
    // the time of the click.
    const int price = mAmountRubyToBuyTrialWeapon;
    // Rubies are tried first even when a package is on offer, so a player whose balance has grown
    // since the popup opened pays in rubies.
    if (Zorvan3D_GameUtils::TryToPay(Currentcy::Ruby, price)) return GrantWeapon();
    if (!mIAPPackage) return;
    // The callback holds its own copy, so a later reset of mIAPPackage does not affect a purchase
    // under way.
    const IAPPackage package = *mIAPPackage;
    purchases->BuyProductID(package, {this, [this, package, price] { DoActionIfBoughtSuccessfully(package, price); }});
}

void Zorvan3D_BuyingTrialWeapon::DoActionIfBoughtSuccessfully(const IAPPackage& package, int price) {
    // The price is taken straight from the package: one of 500 rubies against a price of 400
    // credits 100 and grants the weapon. The player's earlier rubies are not touched.
    const int change = RubiesOf(package).value_or(0) - price;
    if (change < 0) {
        // Never offered; should it happen, the player keeps the rubies that were paid for.
        engine::LogWarning("A ruby package of {} does not cover the trial weapon's {}", change + price, price);
        // Adding the price back gives the package's full amount: 250 against 400 makes a change of
        // -150, and -150 + 400 credits 250.
        Zorvan3D_GameUtils::Credit(Currentcy::Ruby, change + price);
        Zorvan3D_GameplayManager::Instance->UpdateCurrencyOnGamePlay();
        // The balance has just grown, so the price, warning and button are worked out again, and
        // the popup stays open.
        return ShowAffordability();
    }
    Zorvan3D_GameUtils::Credit(Currentcy::Ruby, change);
    GrantWeapon();
}

void Zorvan3D_BuyingTrialWeapon::GrantWeapon() {
    const auto game = Zorvan3D_GameManager::Instance;
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (game && Zorvan3D_GameUtils::IsValidForWeaponInfo(game->TrialWeaponInfo())) {
        // The returned id names the newly owned weapon; the level updates and the hero's swap
        // below all go by it.
        const std::string id = weapons->SetupForWeaponJustOwned(game->TrialWeaponInfo().WeaponConfiguration());
        // Each level is written only when it is above zero, so a level of zero leaves the new
        // weapon's own value alone.
        if (mUpgradeLevelOfTrialWeapon > 0)
            save->UpdateWeaponUpgradeLevel(id, mUpgradeLevelOfTrialWeapon,
                                           save->GetSecurityCompareValueInRuntimeFor_WeaponUpgradeLevel());
        if (mLimitBreakLevelOfTrialWeapon != 0)
            save->UpdateWeaponLimitBreakLevel(id, mLimitBreakLevelOfTrialWeapon,
                                              save->GetSecurityCompareValueInRuntimeFor_WeaponLimitBreakLevel());
        if (mRankingLevelOfTrialWeapon != 0)
            save->UpdateWeaponRankingLevel(id, mRankingLevelOfTrialWeapon,
                                           save->GetSecurityCompareValueInRuntimeFor_WeaponRankingLevel());
        // The swap into the trial weapon's loadout slot needs both a hero in the scene and an id;
        // without either, the weapon is still owned.
        if (const auto hero = engine::Find<Zorvan3D_BaseHero>(); hero && !id.empty())
            hero->ReplaceUsingWeapon(game->UsingLoadoutForTrialWeapon(), id);
    }
    // Payment or credit has already changed the balance by now, so the display is refreshed before
    // the popup closes.
    Zorvan3D_GameplayManager::Instance->UpdateCurrencyOnGamePlay();
    OnClose();
}

void Zorvan3D_BuyingTrialWeapon::OnClose() {
    // Matches the HoldFight in Setup.
    ResumeFight();
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
