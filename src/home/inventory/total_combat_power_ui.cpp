/*
 * Adds up the combat power of up to four weapons, one hero and up to four gears, and shows the
 * parts and the total in a popup. Setup runs weapons, then hero, then gear, and the order matters:
 * the first two steps leave their static power in members, and the gear step turns each gear's
 * percentage into points of that sum. Sums saturate instead of overflowing. Setup switches off the
 * main screen's hero view and shows the hero in a preview of its own; closing destroys that
 * preview and, unless the salvage or gear workshop popup is showing, switches the view back on.
 */
#include "home/inventory/total_combat_power_ui.h"

#include "core/config/heroes/heroes_manager.h"
#include "core/config/weapons/weapon_frame_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/combat_power.h"
#include "core/utils/texts.h"
#include "engine/base/scalar.h"
#include "engine/scene/scene.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/text.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/inventory/weapon_detail_show_inl_ui.h"
#include "home/salvage/salvage_popup_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/workshop/gear_workshop_ui.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_TotalCombatPowerUI);

namespace {
// Used when the save names no hero in use, so that SetupHero still has an id to look up.
constexpr const char* FIRST_HERO = "hero_id_1";
}

void Zorvan3D_TotalCombatPowerUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _weaponDetailShowInUI, _gearDetailShowInUI, _weaponFrameConfiguration, _heroCPText,
                  _totalCPText, _weaponGroupTfm, _gearGroupTfm, _containerForUsingHero);
    fields.Need(_weaponDetailShowInUI, _gearDetailShowInUI, _weaponFrameConfiguration, _heroCPText, _totalCPText,
                _weaponGroupTfm, _gearGroupTfm, _containerForUsingHero);
}

void Zorvan3D_TotalCombatPowerUI::CacheComponents() {
    // The scene is searched until the main screen is found, and later calls reuse it. SetupWeapon
    // dereferences the result without a check, so Setup calls this first.
    if (!mMainScreenUI) mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>();
}

void Zorvan3D_TotalCombatPowerUI::Setup(const std::array<Zorvan3D_WeaponInfo, 4>& weaponInfos,
                                        const std::array<Zorvan3D_GearInfo, 4>& gearInfos) {
    CacheComponents();
    SetupWeapon(weaponInfos);
    SetupHero();
    SetupGear(gearInfos);
    // Both additions saturate, because the sum of two parts can already reach the limit of int
    // before the third is added. Weapons at 900, gear at 90 and a hero at 300 give 1290.
    const int total = engine::SaturatingAdd(engine::SaturatingAdd(mTotalWeaponCP, mTotalGearCP), mHeroCP);
    _totalCPText->SetText(Zorvan3D_GameUtils::GetValueShowInUI(total));
}

void Zorvan3D_TotalCombatPowerUI::SetupWeapon(const std::array<Zorvan3D_WeaponInfo, 4>& weaponInfos) {
    mMainScreenUI->TurnOnOrTurnOffCameraViewHeroModelUI(false);
    // Setup can run again on the same popup, so both sums restart from zero; otherwise the
    // previous weapons would be counted again.
    mTotalWeaponCP = 0;
    mTotalStaticCPWeapon = 0;
    bool isAnyShown = false;
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    // Card i belongs to slot i, and the loop ends at the shorter of the two lists. An invalid slot
    // hides its own card and does not move later weapons up.
    for (std::size_t i = 0; i < weaponInfos.size() && i < _weaponDetailShowInUI.size(); ++i) {
        const auto& card = _weaponDetailShowInUI[i];
        const Zorvan3D_WeaponInfo& weapon = weaponInfos[i];
        const bool isValid = Zorvan3D_GameUtils::IsValidForWeaponInfo(weapon);
        SetShown(card, isValid);
        if (!isValid) continue;
        isAnyShown = true;
        const std::string& id = weapon.WeaponID();
        // A weapon with no stored allowance is rated with a default one, so it still gets a card
        // and a power.
        const auto allowance = save->GetAllowanceOfWeaponAttributes(id).value_or(AllowanceOfWeaponAttributes{});
        const int upgrade = save->GetWeaponUpgradeLevel(id);
        const int rank = save->GetWeaponRankingLevel(id);
        const int limitBreak = save->GetWeaponLimitBreakLevel(id);
        const int power = Zorvan3D_GameUtils::GetTotalWeaponCP(weapon, allowance, upgrade, rank, limitBreak);
        const int stars = weapon.WeaponConfiguration()->AmountStars();
        card->Setup(_weaponFrameConfiguration->GetFrameWeapon(stars),
                    weapon.WeaponConfiguration()->SpriteForWeaponIcon(), Zorvan3D_GameUtils::GetValueShowInUI(power),
                    upgrade, rank, limitBreak, stars);
        mTotalWeaponCP = engine::SaturatingAdd(mTotalWeaponCP, power);
        // Rank and limit break are not passed here: this sum holds only the static attributes and
        // serves as part of the base for the gear percentages.
        mTotalStaticCPWeapon = engine::SaturatingAdd(
            mTotalStaticCPWeapon, Zorvan3D_GameUtils::GetWeaponCPFromStaticAttributes(weapon, allowance, upgrade));
    }
    SetShown(_weaponGroupTfm, isAnyShown);
}

void Zorvan3D_TotalCombatPowerUI::SetupHero() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto heroes = Zorvan3D_HeroesManager::Instance;
    std::string id = save->GetIDOfUsingHero();
    if (id.empty()) id = FIRST_HERO;
    const auto hero = heroes->GetHeroConfigurations(id);
    const int level = save->GetHeroUpgradeLevel(id);
    // The full power goes into the total and the label; the static part below it is used only as
    // the other half of the gear base.
    mHeroCP = Zorvan3D_GameUtils::GetTotalHeroCP(hero, level);
    mStaticHeroCP = Zorvan3D_GameUtils::GetCPFromHeroStatic(hero, level);
    _heroCPText->SetText(Zorvan3D_GameUtils::GetValueShowInUI(mHeroCP));
    // The object of an earlier Setup goes first, since the next line overwrites the only reference
    // kept to it.
    if (mTfmUsingHero) mTfmUsingHero->Destroy();
    mTfmUsingHero = _containerForUsingHero->Show(heroes->GetHeroPrefabShowOnInventoryUI(id));
}

void Zorvan3D_TotalCombatPowerUI::SetupGear(const std::array<Zorvan3D_GearInfo, 4>& gearInfos) {
    mTotalGearCP = 0;
    bool isAnyShown = false;
    // Both members must already be filled by SetupWeapon and SetupHero; read earlier, they would
    // hold the figures of the previous Setup.
    const float base = static_cast<float>(engine::SaturatingAdd(mTotalStaticCPWeapon, mStaticHeroCP));
    for (std::size_t j = 0; j < gearInfos.size() && j < _gearDetailShowInUI.size(); ++j) {
        const auto& tile = _gearDetailShowInUI[j];
        const Zorvan3D_GearInfo& gear = gearInfos[j];
        const bool isValid = Zorvan3D_GameUtils::IsValidForGearInfo(gear);
        SetShown(tile, isValid);
        if (!isValid) continue;
        isAnyShown = true;
        tile->Setup(gear, false);
        // A gear worth 12.5 percent on a static base of 800 gives 12.5 / 100 * 800 = 100. Each
        // share becomes an int before it is added, so the shares on the tiles add up to the gear
        // total.
        const int share = engine::ToInt(Zorvan3D_GameUtils::GetTotalPercentOfGear(gear) / 100.f * base);
        mTotalGearCP = engine::SaturatingAdd(mTotalGearCP, share);
        tile->SetupShowValueGearCPBasedOnTotalStaticCP(Zorvan3D_GameUtils::GetValueShowInUI(share));
    }
    SetShown(_gearGroupTfm, isAnyShown);
}

void Zorvan3D_TotalCombatPowerUI::OnClose() {
    const auto popups = Zorvan3D_PopupManager::Instance;
    // The hero view stays off if either of these popups is still showing when this one closes.
    if (!popups->IsShowingForPopup<Zorvan3D_SalvagePopupUI>() &&
        !popups->IsShowingForPopup<Zorvan3D_GearWorkshopUI>()) {
        mMainScreenUI->TurnOnOrTurnOffCameraViewHeroModelUI(true);
    }
    if (mTfmUsingHero) mTfmUsingHero->Destroy();
    // Cleared so that the next SetupHero does not destroy the same object a second time.
    mTfmUsingHero = nullptr;
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
