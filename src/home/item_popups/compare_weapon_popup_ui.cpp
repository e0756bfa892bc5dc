/*
 * Compares two weapons side by side by combat power and ability bonus, either at the base stage or
 * at the highest one their stars allow. SelectCurrentWeapon fills the left side and puts
 * placeholders on the right; the one-argument SetupCompareWeapon then adds the second weapon and
 * refills both sides. The left side's figures are kept in members, and the right side is coloured
 * against them, so the left is filled first. A page switch on the home screen closes the popup,
 * and disabling it lets the inventory list scroll again.
 */
#include "home/item_popups/compare_weapon_popup_ui.h"

#include "core/save/save_and_load_data_manager.h"
#include "core/utils/combat_power.h"
#include "core/utils/texts.h"
#include "core/utils/weapon_progression.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/weapon_detail_show_inl_ui.h"
#include "home/screen/main_screen_ui.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_CompareWeaponPopupUI);

namespace {

constexpr const char* UNKNOWN = "???";

void Paint(engine::Ref<engine::Text> label, engine::Color color) {
    label->SetColor(color);
}

}  // namespace

void Zorvan3D_CompareWeaponPopupUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _powerWeaponLeft, _powerWeaponRight, _attributeWeaponLeft, _attributeWeaponRight,
                  _baseCompareButton, _baseCompareButtonImage, _maxCompareButton, _maxCompareButtonImage,
                  _frameWeaponSprites, _compareUnselectedSprite, _compareSelectedSprite, _selectedCompareWeaponDetailUI,
                  _comparedWeaponDetailUI, _tfmComparedWeapon, _higherPowerOrAttributeColor,
                  _lowerPowerOrAttributeColor);
    fields.Need(_powerWeaponLeft, _powerWeaponRight, _attributeWeaponLeft, _attributeWeaponRight, _baseCompareButton,
                _baseCompareButtonImage, _maxCompareButton, _maxCompareButtonImage, _frameWeaponSprites,
                _compareUnselectedSprite, _compareSelectedSprite, _selectedCompareWeaponDetailUI,
                _comparedWeaponDetailUI, _tfmComparedWeapon);
}

void Zorvan3D_CompareWeaponPopupUI::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    // Read before any comparison paints this label, so it is the label's own colour. It then
    // serves as the neutral colour for all four texts.
    mPlainColor = _powerWeaponLeft->GetColor();
}

void Zorvan3D_CompareWeaponPopupUI::OnFirstFrame() {
    // Has to come before RegisterListener, which dereferences the main screen to subscribe to its
    // page switch.
    mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>();
    RegisterListener();
}

void Zorvan3D_CompareWeaponPopupUI::RegisterListener() {
    OnClick(_baseCompareButton, this, &Zorvan3D_CompareWeaponPopupUI::SelectCompareBaseStatWeapon);
    OnClick(_maxCompareButton, this, &Zorvan3D_CompareWeaponPopupUI::SelectMaxCompareStatWeapon);
    mMainScreenUI->OnSwitchScreenUIsOfHomeScreen.Add(
        this, &Zorvan3D_CompareWeaponPopupUI::HideThisPopupIfPressButtonsForSwitchScreenUI);
}

void Zorvan3D_CompareWeaponPopupUI::SetupCompareWeapon(const Zorvan3D_WeaponInfo& weaponInfo, bool isCurrentWeapon,
                                                       bool isCompareMaximum) {
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(weaponInfo)) return;
    const auto& configuration = *weaponInfo.WeaponConfiguration();
    const int stars = configuration.AmountStars();
    // The base stage is level, rank and limit break 0. The maximum stage depends on the stars
    // alone: a 4-star weapon is rated at limit break 4, with the highest level and rank that
    // allows. The weapon's stored levels are not used in either case.
    const int rank = isCompareMaximum ? Zorvan3D_GameUtils::GetMaximumRankUpBasedOnLimitBreak(stars) : 0;
    const int level = isCompareMaximum ? Zorvan3D_GameUtils::GetMaximumLevelBasedOnLimitBreak(stars) : 0;
    const int limitBreak = isCompareMaximum ? stars : 0;
    // Frames are listed from one star up, so 3 stars take entry 2. Without this check, zero stars
    // or more stars than frames would read outside the list.
    const auto frame = stars >= 1 && static_cast<int>(_frameWeaponSprites.size()) >= stars
                           ? _frameWeaponSprites[static_cast<std::size_t>(stars - 1)]
                           : nullptr;
    // A weapon with no stored allowance is compared using a default one.
    const auto allowance =
        Zorvan3D_SaveAndLoadDataManager::Instance->GetAllowanceOfWeaponAttributes(weaponInfo.WeaponID())
            .value_or(AllowanceOfWeaponAttributes{});
    const float percent = Zorvan3D_GameUtils::GetTotalPercentFromWeaponAbilityBonus(weaponInfo, rank, limitBreak);
    const int power = Zorvan3D_GameUtils::GetTotalWeaponCP(weaponInfo, allowance, level, rank, limitBreak);
    const std::string powerText = Zorvan3D_GameUtils::GetValueShowInUI(power);
    // The bonus is a fraction, so 0.25 is shown as +25%. The members and the comparison keep the
    // unscaled value.
    const std::string percentText = engine::Format("+{0:0}%", percent * 100.f);
    const auto fill = [&](engine::Ref<Zorvan3D_WeaponDetailShowInlUI> card) {
        card->Setup(frame, configuration.SpriteForWeaponIcon(), powerText, level, rank, limitBreak, stars);
    };

    // Alone, a weapon's values are neither better nor worse: they are coloured once the other side is filled.
    if (isCurrentWeapon) {
        _attributeWeaponLeft->SetText(percentText);
        _attributeWeaponLeft->SetColor(mPlainColor);
        mCurrentWeaponAttribute = percent;
        _powerWeaponLeft->SetText(powerText);
        _powerWeaponLeft->SetColor(mPlainColor);
        mCurrentWeaponPower = static_cast<float>(power);
        // Ends the left side's case. The code below handles only the right side and reads the two
        // figures just stored.
        return fill(_selectedCompareWeaponDetailUI);
    }
    // The better value of each pair is coloured as such, and a tie counts as better on both sides.
    const auto compare = [&](engine::Ref<engine::Text> left, engine::Ref<engine::Text> right, float mine,
                             float theirs) {
        // Here mine is the right side and theirs the left. With 1200 on the right and 1000 on the
        // left, the right gets the higher colour and the left the lower one; at 1000 each, both
        // tests pick the higher colour.
        Paint(right, mine >= theirs ? _higherPowerOrAttributeColor : _lowerPowerOrAttributeColor);
        Paint(left, mine > theirs ? _lowerPowerOrAttributeColor : _higherPowerOrAttributeColor);
    };
    _attributeWeaponRight->SetText(percentText);
    compare(_attributeWeaponLeft, _attributeWeaponRight, percent, mCurrentWeaponAttribute);
    _powerWeaponRight->SetText(powerText);
    // The power is converted to float so that the same lambda serves both pairs.
    compare(_powerWeaponLeft, _powerWeaponRight, static_cast<float>(power), mCurrentWeaponPower);
    fill(_comparedWeaponDetailUI);
}

void Zorvan3D_CompareWeaponPopupUI::SelectCurrentWeapon(const Zorvan3D_WeaponInfo& currentWeaponInfo) {
    mCurrentWeaponConfiguration = currentWeaponInfo;
    // Forgets the second weapon of an earlier comparison, so that the stage buttons cannot bring
    // it back.
    mComparedWeaponConfiguration = {};
    SetupCompareWeapon(currentWeaponInfo, true, false);
    // This object shows while the right side has no weapon and is hidden once one is chosen.
    SetShown(_tfmComparedWeapon, true);
    for (const auto& label : {_powerWeaponRight, _attributeWeaponRight}) {
        label->SetText(UNKNOWN);
        label->SetColor(mPlainColor);
    }
    // Set directly, because SelectStage, which otherwise sets these sprites, is not run until a
    // second weapon is chosen.
    _baseCompareButtonImage->SetSprite(_compareSelectedSprite);
    _maxCompareButtonImage->SetSprite(_compareUnselectedSprite);
}

void Zorvan3D_CompareWeaponPopupUI::SetupCompareWeapon(const Zorvan3D_WeaponInfo& comparedWeapon) {
    mComparedWeaponConfiguration = comparedWeapon;
    SetShown(_tfmComparedWeapon, false);
    // Each new comparison opens at the base stage. This refills the left side too, so both sides
    // are rated at the same stage.
    SelectCompareBaseStatWeapon();
}

void Zorvan3D_CompareWeaponPopupUI::SelectStage(bool isCompareMaximum) {
    // The stage buttons do nothing until both weapons are known, and their sprites stay unchanged
    // as well.
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(mCurrentWeaponConfiguration) ||
        !Zorvan3D_GameUtils::IsValidForWeaponInfo(mComparedWeaponConfiguration)) {
        return;
    }
    // Left before right: this call stores the figures the right side is compared with and resets
    // the left texts to the plain colour. In the other order the right side would be judged
    // against the previous stage, and the left would lose its colouring.
    SetupCompareWeapon(mCurrentWeaponConfiguration, true, isCompareMaximum);
    SetupCompareWeapon(mComparedWeaponConfiguration, false, isCompareMaximum);
    const auto selected = [&](bool isSelected) {
        return isSelected ? _compareSelectedSprite : _compareUnselectedSprite;
    };
    _baseCompareButtonImage->SetSprite(selected(!isCompareMaximum));
    _maxCompareButtonImage->SetSprite(selected(isCompareMaximum));
}

void Zorvan3D_CompareWeaponPopupUI::SelectCompareBaseStatWeapon() {
    SelectStage(false);
}

void Zorvan3D_CompareWeaponPopupUI::SelectMaxCompareStatWeapon() {
    SelectStage(true);
}

// The home screen raises its page switch for every switch, even to the page that shows, and after every drag of a
// list; a popup that is not showing has nothing to close.
void Zorvan3D_CompareWeaponPopupUI::HideThisPopupIfPressButtonsForSwitchScreenUI(ScreenUIKind /*screenUIKind*/) {
    if (IsShowing()) OnClose();
}

void Zorvan3D_CompareWeaponPopupUI::OnClose() {
    // Only the second weapon is dropped; the first stays until SelectCurrentWeapon replaces it.
    mComparedWeaponConfiguration = {};
    Zorvan3D_BasePopup::OnClose();
}

void Zorvan3D_CompareWeaponPopupUI::OnDisable() {
    Zorvan3D_BasePopup::OnDisable();
    GiveTheListBack();
}

// However the popup goes, closed or hidden by a tab switch, the list scrolls again. The weapon list comes back only
// on its own tab.
void Zorvan3D_CompareWeaponPopupUI::GiveTheListBack() {
    // Searched for on each call instead of being kept, so the check below tells whether the page
    // is still there.
    const auto inventory = engine::Find<Zorvan3D_InventoryUI>();
    if (!inventory) return;  // as the scene ends, the page may go first
    // Done on whatever tab is open; only showing the weapon list again depends on the tab.
    inventory->ReleaseScrollViewOfInventory();
    if (inventory->CurrentInventoryUIKind() == Zorvan3D_InventoryUI::InventoryUIKind::Weapon) {
        inventory->ShowWeaponInventoryUI(true);
    }
}

}  // namespace Zorvan3D::inline UI
