#include "economy/shop/buying_legendary_weapon_popup.h"

#include "core/config/weapons/weapon_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "economy/rewards/showing_rewards_from_chest.h"
#include "economy/shop/showing_detail_of_weapon_for_buying_popup.h"
#include "economy/shop/weapon_offer_rules.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/text.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"
#include "match/effects/decor/camera_for_rendering_texture.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/text_count_remaining_time.h"

namespace Zorvan3D::inline UI {

namespace {

namespace Rules = WeaponOfferRules;
constexpr engine::Vector2 BUY_REFUSAL_DRIFT = {0.f, 100.f};

using Package = engine::Ref<Zorvan3D_IAPPackageConfigurations>;

bool Holds(const Package& package, int weaponID) {
    return std::ranges::any_of(package->IAPPackage().ListIAPWeapons(),
                               [weaponID](const IAPWeapon& item) { return item.WeaponConfigurationsID() == weaponID; });
}

// Any package of the list, the current one included; its first weapon is offered from now on.
Package DrawPackage(const Zorvan3D_BuyingLegendaryWeaponPopup::Packages& list) {
    const Package drawn = list[engine::Random().Range(0, static_cast<int>(list.size()))];
    if (const auto save = Zorvan3D_SaveAndLoadDataManager::Instance)
        save->UpdateConfigIDOfLegendaryWeaponIsShowingInShop(
            drawn->IAPPackage().ListIAPWeapons().front().WeaponConfigurationsID());
    return drawn;
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_BuyingLegendaryWeaponPopup);

void Zorvan3D_BuyingLegendaryWeaponPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, mListIAPPackageSOsForLegendaryWeapons, _currencyConfiguration,
                  _buttonShowDetailOfLegendaryWeapon, _buttonReroll, _buttonCancel, _buttonBuy, _textCooldownToReroll,
                  _textPriceToReroll, _textAmountCoinsWillBeReceived, _textAmountWeaponsWillBeReceived,
                  _textAmountTokensWillBeReceived, _tfmPosToShowLegendaryWeapon, _cameraIsUsedToRenderWeaponModel,
                  _touchOnImageToRotateModelUI);
    fields.Need(_currencyConfiguration, _buttonShowDetailOfLegendaryWeapon, _buttonReroll, _buttonBuy,
                _textCooldownToReroll, _textPriceToReroll, _textAmountCoinsWillBeReceived,
                _textAmountWeaponsWillBeReceived, _textAmountTokensWillBeReceived, _tfmPosToShowLegendaryWeapon,
                _cameraIsUsedToRenderWeaponModel, _touchOnImageToRotateModelUI);
    ENGINE_OPTIONAL_FIELDS(fields, _textPriceToBuy);
}

void Zorvan3D_BuyingLegendaryWeaponPopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    if (_cameraIsUsedToRenderWeaponModel)
        _cameraIsUsedToRenderWeaponModel->RegisterListTransformAreUsingThisCamera(
            engine::Ref<engine::SceneObject>(&Object()));
    OnClick(_buttonShowDetailOfLegendaryWeapon, this,
            &Zorvan3D_BuyingLegendaryWeaponPopup::OnShowDetailsOfLegendaryWeapons);
    OnClick(_buttonReroll, this, &Zorvan3D_BuyingLegendaryWeaponPopup::OnReroll);
    OnClick(_buttonCancel, this, [this] { OnClose(); });
    OnClick(_buttonBuy, this, &Zorvan3D_BuyingLegendaryWeaponPopup::OnBuy);
}

void Zorvan3D_BuyingLegendaryWeaponPopup::OnDestroy() {
    for (const auto& button : {_buttonShowDetailOfLegendaryWeapon, _buttonReroll, _buttonCancel, _buttonBuy})
        if (button) button->OnClick().RemoveAll(this);
}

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

std::optional<int> Zorvan3D_BuyingLegendaryWeaponPopup::OfferedWeaponID() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    return save ? save->GetConfigIDOfLegendaryWeaponIsShowingInShop() : std::nullopt;
}

Package Zorvan3D_BuyingLegendaryWeaponPopup::PackageOfTheOffer(const Packages& list) {
    const auto stored = OfferedWeaponID();
    if (!stored) return DrawPackage(list);
    const auto found =
        std::ranges::find_if(list, [&stored](const Package& package) { return Holds(package, *stored); });
    return found == list.end() ? nullptr : *found;
}

void Zorvan3D_BuyingLegendaryWeaponPopup::Setup(Packages list, engine::Callback<> rerollSuccessAction) {
    mListIAPPackageSOsForLegendaryWeapons = std::move(list);
    mRerollSuccessAction = std::move(rerollSuccessAction);
    if (_cameraIsUsedToRenderWeaponModel) _cameraIsUsedToRenderWeaponModel->Object().SetActive(true);
    UpdateUIs();
    UpdateTextCooldownToReroll();
}

void Zorvan3D_BuyingLegendaryWeaponPopup::OnClose() {
    if (mTfmWeapon) std::exchange(mTfmWeapon, nullptr)->Destroy();
    if (_cameraIsUsedToRenderWeaponModel && !_cameraIsUsedToRenderWeaponModel->HasOtherTransformsAreUsingThisCamera())
        _cameraIsUsedToRenderWeaponModel->Object().SetActive(false);
    Zorvan3D_BasePopup::OnClose();
}

void Zorvan3D_BuyingLegendaryWeaponPopup::OnShowDetailsOfLegendaryWeapons() {
    const auto popups = Zorvan3D_PopupManager::Instance;
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    const auto offered = OfferedWeaponID();
    if (!popups || !weapons || !offered) return;
    const auto preview = popups->ShowAndGetPopupComponent<Zorvan3D_ShowingDetailOfWeaponForBuyingPopup>();
    if (!preview) return;
    preview->Setup(weapons->GetWeaponSO_BasedOnID(*offered), "", {}, false);
    if (const auto viewer =
            mTfmWeapon ? mTfmWeapon->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>() : nullptr)
        viewer->SetTouchOnImageToRotateModelUI(preview->GetTouchOnImageToRotateModelUIComponent());
}

bool Zorvan3D_BuyingLegendaryWeaponPopup::HasPassedWaitingTimeToFreeReroll() const {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto left =
        Rules::SecondsToFreeReroll(save ? save->GetBeganTimeRerolledForNewLegendaryWeaponInShop() : std::nullopt);
    return left && *left <= 0.;
}

void Zorvan3D_BuyingLegendaryWeaponPopup::UpdateUIs() {
    if (_textPriceToReroll && _currencyConfiguration) {
        const std::string& symbol = _currencyConfiguration->GetSymbolForTMPOfCurrency(Currentcy::Ruby);
        _textPriceToReroll->SetText(symbol + (HasPassedWaitingTimeToFreeReroll()
                                                  ? std::string("Free")
                                                  : std::to_string(Rules::PRICE_TO_REROLL)));
    }
    if (!Zorvan3D_SaveAndLoadDataManager::Instance || !IsWeaponShopPackages(&mListIAPPackageSOsForLegendaryWeapons))
        return;
    if (mTfmWeapon) std::exchange(mTfmWeapon, nullptr)->Destroy();
    const auto package = PackageOfTheOffer(mListIAPPackageSOsForLegendaryWeapons);
    if (!package) return;
    UpdateTextAmountRewards(package->IAPPackage());
    UpdateTextPriceToBuy(package->IAPPackage());
    UpdateWeaponModel(package->IAPPackage(), *OfferedWeaponID());
}

void Zorvan3D_BuyingLegendaryWeaponPopup::UpdateWeaponModel(const IAPPackage& package, int weaponID) {
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    if (!weapons) return;
    if (mTfmWeapon) std::exchange(mTfmWeapon, nullptr)->Destroy();
    for (const IAPWeapon& item : package.ListIAPWeapons()) {
        if (item.WeaponConfigurationsID() != weaponID) continue;
        const auto weapon = weapons->GetWeaponSO_BasedOnID(weaponID);
        const auto model = weapon ? weapon->PrefabOfThisWeaponIsUsedForWeaponDetailPopup() : nullptr;
        if (!model || !_tfmPosToShowLegendaryWeapon) continue;
        if (mTfmWeapon) mTfmWeapon->Destroy();
        mTfmWeapon = _tfmPosToShowLegendaryWeapon->Show(model);
        if (const auto viewer = mTfmWeapon->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>())
            viewer->SetTouchOnImageToRotateModelUI(_touchOnImageToRotateModelUI);
    }
}

void Zorvan3D_BuyingLegendaryWeaponPopup::UpdateTextAmountRewards(const IAPPackage& package) {
    if (!package.ListIAPCurrencies().empty()) {
        if (_textAmountTokensWillBeReceived)
            _textAmountTokensWillBeReceived->SetText(std::to_string(Rules::SumOfWeaponTokens(package)));
        if (const auto coins = Rules::LastCoinAmount(package); coins && _textAmountCoinsWillBeReceived)
            _textAmountCoinsWillBeReceived->SetText(std::to_string(*coins));
    }
    int weapons = Rules::NUMBER_RANDOM_WEAPONS;
    for (const IAPWeapon& item : package.ListIAPWeapons()) weapons += item.Amount();
    if (_textAmountWeaponsWillBeReceived) _textAmountWeaponsWillBeReceived->SetText(std::to_string(weapons));
}

void Zorvan3D_BuyingLegendaryWeaponPopup::UpdateTextPriceToBuy(const IAPPackage& package) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!_textPriceToBuy || !_currencyConfiguration || !save) return;
    const Currentcy paying = package.BuyByCurrencyKind();
    _textPriceToBuy->SetText(engine::Format("{} {}", _currencyConfiguration->GetSymbolForTMPOfCurrency(paying),
                                            static_cast<int>(package.Price())));
    const bool isShort = package.Price() > static_cast<float>(save->GetAmountCurrencies(paying));
    _textPriceToBuy->SetColor(isShort ? engine::Color::RED : engine::Color::WHITE);
}

void Zorvan3D_BuyingLegendaryWeaponPopup::UpdateTextCooldownToReroll() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!save) return;
    const auto left = Rules::SecondsToFreeReroll(save->GetBeganTimeRerolledForNewLegendaryWeaponInShop());
    if (!left) {
        save->UpdateBeganTimeRerolledForBuyingLegendaryWeapon(engine::CurrentDevice().UtcNow());
        Rules::StartCountdown(_textCooldownToReroll, Rules::COOLDOWN_TO_REROLL);
    } else if (*left > 0.) {
        Rules::StartCountdown(_textCooldownToReroll, *left);
    }
}

// Short of rubies, the player is told so, as the five-star offer does.
void Zorvan3D_BuyingLegendaryWeaponPopup::OnReroll() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!save || !IsWeaponShopPackages(&mListIAPPackageSOsForLegendaryWeapons)) return;
    const bool isFree = HasPassedWaitingTimeToFreeReroll();
    if (!isFree && save->GetAmountCurrencies(Currentcy::Ruby) < Rules::PRICE_TO_REROLL)
        return Rules::RefuseShortfall(_buttonReroll, Zorvan3D_WarningPopup::GetOffsetAnchorPositionDefault());
    DrawPackage(mListIAPPackageSOsForLegendaryWeapons);
    save->UpdateBeganTimeRerolledForBuyingLegendaryWeapon(engine::CurrentDevice().UtcNow());
    if (!isFree) {
        save->SaveCurrency(Currentcy::Ruby, Rules::PRICE_TO_REROLL, false,
                           save->GetSecurityCompareValueInRuntimeFor_Currency());
        Rules::RebuildInventoryAndHeader();
    }
    UpdateUIs();
    UpdateTextCooldownToReroll();
    if (mRerollSuccessAction) mRerollSuccessAction();
}

void Zorvan3D_BuyingLegendaryWeaponPopup::OnBuy() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!save || !IsWeaponShopPackages(&mListIAPPackageSOsForLegendaryWeapons) || !OfferedWeaponID()) return;
    const auto package = PackageOfTheOffer(mListIAPPackageSOsForLegendaryWeapons);
    if (!package) return;
    const IAPPackage& offer = package->IAPPackage();
    if (offer.Price() > static_cast<float>(save->GetAmountCurrencies(offer.BuyByCurrencyKind())))
        return Rules::RefuseShortfall(_buttonBuy, BUY_REFUSAL_DRIFT);
    BuySuccess(offer);
}

void Zorvan3D_BuyingLegendaryWeaponPopup::BuySuccess(const IAPPackage& package) {
    if (!Zorvan3D_SaveAndLoadDataManager::Instance) return;
    CurrencyBag credited = Rules::PayAndCredit(package);
    if (const auto weapons = Zorvan3D_WeaponManager::Instance) {
        for (const IAPWeapon& item : package.ListIAPWeapons()) {
            const auto weapon = weapons->GetWeaponSO_BasedOnID(item.WeaponConfigurationsID());
            for (int copy = 0; weapon && copy < item.Amount(); ++copy) weapons->SetupForWeaponJustOwned(weapon);
        }
    }
    const auto random = Rules::GrantRandomWeapons(Rules::NUMBER_RANDOM_WEAPONS);
    Rules::RebuildInventoryAndHeader();
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (const auto reveal = popups ? popups->ShowAndGetPopupComponent<Zorvan3D_ShowingRewardsFromChest>() : nullptr)
        reveal->SetupRewards(ChestKind::XRay_Chest, &credited, &random, nullptr, false);
    UpdateUIs();
}

}  // namespace Zorvan3D::inline UI
