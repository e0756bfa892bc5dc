/*
 * Fills the detail popup for a chosen weapon and ties its buttons to the upgrade, rank-up and
 * limit-break steps. Setup is the entry point: it copies the saved levels into members, then fills
 * the frame, stage, stats, combat power and costs from them. SetupStageView decides which action
 * is on offer, and SetupUpgradeCosts records the prices and whether the balances cover them. The
 * home banner advert is hidden when the popup is enabled and shown again when it is disabled.
 * OnClose destroys the weapon model and closes both confirmation popups along with this one.
 */
#include "home/weapon_detail/weapon_detail_popup_ui.h"

#include "core/config/economy/currency_configuration.h"
#include "core/config/weapons/weapon_frame_configurations.h"
#include "core/flow/game_manager.h"
#include "core/tables/attribute_manager.h"
#include "core/utils/combat_power.h"
#include "core/utils/managers.h"
#include "core/utils/texts.h"
#include "core/utils/weapon_progression.h"
#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/inventory/weapon_ranking_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/weapon_detail/attribute_bonus_weapon_ui.h"
#include "home/weapon_detail/attribute_static_weapon_ui.h"
#include "home/weapon_detail/upgrade_weapon_popup.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/resource_showing_ui.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

// The popup rises with the star count, since more stars bring more rows.
std::optional<float> PopupHeightByStars(int stars) {
    // Each star raises the popup by 37.5 up to the fourth, as from -94.5 to -57, and higher counts
    // stay at 18. A count below 1 gives no value, and Setup then leaves the position alone.
    switch (stars) {
        case 1:
            return -94.5f;
        case 2:
            return -57.f;
        case 3:
            return -19.5f;
        default:
            return stars > 3 ? std::optional(18.f) : std::nullopt;
    }
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_WeaponDetailPopupUI);

void Zorvan3D_WeaponDetailPopupUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _damageAttributeUI, _bulletAttributeUI, _damageOverTimeUI, _aimTimeUI, _accuracyUI,
                  _fireRateAttributeUI, _explosionRadiusAttributeUI, _rangeAttributeUI, _critChanceAttributeUI,
                  _critDamageAttributeUI, _ammoAttributeUI, _cooldownAttributeUI, _weaponFrameImage,
                  _weaponFrameConfiguration, _weaponFrameUpgradeConfiguration, _starsRanking, _rankRaking,
                  _upgradeProcessImage, _upgradeProcessText, _limitBreakButton, _rankUpButton, _maximumButton,
                  _compareButton, _btnUpgrade, _tfmContainerOfUpgradeButton, _limitBreakUI, _rankUpUI, _listResourceUIs,
                  _nameWeaponText, _totalCPText, _bonusCPText, _currencyConfiguration, _tfmPopup, _tfmAttribute,
                  _maximumOrNonRankTfm, _attributeWeaponDetailUI, _psUpgradeSuccessVFX, _tfmContainingWeaponModel,
                  _touchOnImageToRotateModelUI, _audipClipWhenUpgradeWeapon, _audipClipWhenRankUpWeapon,
                  _audipClipWhenLimitBreakWeapon);
    fields.Need(_damageAttributeUI, _bulletAttributeUI, _damageOverTimeUI, _aimTimeUI, _accuracyUI,
                _fireRateAttributeUI, _explosionRadiusAttributeUI, _rangeAttributeUI, _critChanceAttributeUI,
                _critDamageAttributeUI, _ammoAttributeUI, _cooldownAttributeUI, _weaponFrameImage,
                _weaponFrameConfiguration, _weaponFrameUpgradeConfiguration, _starsRanking, _rankRaking,
                _upgradeProcessImage, _upgradeProcessText, _limitBreakButton, _rankUpButton, _maximumButton,
                _compareButton, _btnUpgrade, _tfmContainerOfUpgradeButton, _limitBreakUI, _rankUpUI, _listResourceUIs,
                _nameWeaponText, _totalCPText, _bonusCPText, _currencyConfiguration, _tfmPopup, _tfmAttribute,
                _maximumOrNonRankTfm, _attributeWeaponDetailUI, _psUpgradeSuccessVFX, _tfmContainingWeaponModel,
                _touchOnImageToRotateModelUI);
}

// The mark that stands in for the ranks is written by the popup, which says on it why there are none.
void Zorvan3D_WeaponDetailPopupUI::Check(const engine::Report& report) const {
    // An unset field passes here because Describe already lists it as needed. SayWhyNoRanks uses
    // the Text without testing it, so it relies on this rule.
    report.Require(!_maximumOrNonRankTfm || _maximumOrNonRankTfm->GetComponent<engine::Text>(),
                   "'_maximumOrNonRankTfm' says why a weapon has no ranks, so it needs a Text");
}

void Zorvan3D_WeaponDetailPopupUI::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    // Listeners are added here and not in Setup, which runs again on each refresh and would add
    // them a second time. The two confirmation popups take their actions here as well, and they
    // keep them from one opening to the next.
    OnClick(_btnUpgrade, this, &Zorvan3D_WeaponDetailPopupUI::UpgradeWeapon);
    OnClick(_limitBreakButton, this, &Zorvan3D_WeaponDetailPopupUI::ShowPopupLimitBreak);
    OnClick(_rankUpButton, this, &Zorvan3D_WeaponDetailPopupUI::ShowPopupRankUp);
    OnClick(_maximumButton, this, &Zorvan3D_WeaponDetailPopupUI::ShowNotifyMaximumUpgrade);
    OnClick(_compareButton, this, &Zorvan3D_WeaponDetailPopupUI::CompareGun);
    _limitBreakUI->RegisterListenerUpgradeButton(this, &Zorvan3D_WeaponDetailPopupUI::LimitBreakWeapon);
    _rankUpUI->RegisterListenerUpgradeButton(this, &Zorvan3D_WeaponDetailPopupUI::RankUpWeapon);
}

void Zorvan3D_WeaponDetailPopupUI::OnEnable() {
    Zorvan3D_BasePopup::OnEnable();
    Zorvan3D_AdsManager::Instance->HideBannerAds(EndPoint::HOME_BANNER);
}

void Zorvan3D_WeaponDetailPopupUI::OnDisable() {
    // A reconnection's fresh start takes the adverts before the screens.
    if (const auto ads = Zorvan3D_AdsManager::Instance) ads->ShowBannerAds(EndPoint::HOME_BANNER);
    Zorvan3D_BasePopup::OnDisable();
}

// Also serves as the refresh while the popup is open, so it first undoes what the previous call
// showed. The stage, power and cost steps work from the members set here, so the saved levels must
// be read before those steps run.
void Zorvan3D_WeaponDetailPopupUI::Setup(const std::string& weaponID) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    // An empty ID returns before anything changes, so the popup keeps the weapon it had.
    if (weaponID.empty()) return;
    // SetupStageView shows at most one of these three and hides none of them. Without this reset,
    // the button of the previous stage would stay beside the new one after a step.
    SetShown(_limitBreakButton, false);
    SetShown(_rankUpButton, false);
    SetShown(_maximumButton, false);
    mIdGunSelected = weaponID;
    MainScreenUI()->TurnOnOrTurnOffCameraViewHeroModelUI(false);
    mSelectedWeapon = Zorvan3D_WeaponManager::Instance->GetWeaponInfo(weaponID);
    mCurrentUpgrade = save->GetWeaponUpgradeLevel(weaponID);
    mCurrentRankUp = static_cast<std::uint8_t>(save->GetWeaponRankingLevel(weaponID));
    mCurrentLimitBreak = save->GetWeaponLimitBreakLevel(weaponID);
    SetShown(_tfmContainerOfUpgradeButton, true);
    // The configuration is dereferenced from here on, so an invalid weapon has to stop first. By
    // then the ID and the saved levels have already been replaced.
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(mSelectedWeapon)) return;

    TakeTotalCPBeforeUpgrade();
    // A weapon without a saved allowance gets a default one, so the attribute and power
    // calculations below have a value to work with.
    mAllowance = save->GetAllowanceOfWeaponAttributes(weaponID).value_or(AllowanceOfWeaponAttributes{});
    mAmountTimesAlreadyUpgrade = Zorvan3D_GameUtils::GetAmountTimesAlreadyUpgradeBasedOnLimitBreak(mCurrentLimitBreak);
    const auto& configuration = *mSelectedWeapon.WeaponConfiguration();
    _nameWeaponText->SetText(configuration.DisplayName());
    SetShown(_psUpgradeSuccessVFX, false);
    const int stars = configuration.AmountStars();
    if (const auto y = PopupHeightByStars(stars)) engine::RectTransform::Of(Object()).SetAnchoredPosition({0.f, *y});

    SetupViewFrame(stars);
    SetupStageView(stars);
    SetupStats(stars);
    SetupCombatPower();
    SetupUpgradeCosts();
    // Both flags are cleared last because SetupViewFrame still passes the rank-up one to the
    // attribute list. Once cleared, the next plain refresh is not taken for the result of a step.
    mIsAlreadyUpgrade = false;
    mIsAlreadyRankUpOrLimitBreak = false;
}

void Zorvan3D_WeaponDetailPopupUI::SetupViewFrame(int stars) {
    SetShown(_compareButton, !Zorvan3D_SaveAndLoadDataManager::Instance->HasUsedWeaponForBackpack(
                                 mIdGunSelected, Zorvan3D_GameManager::Instance->CurrentIndexOfBackpack()));
    // The popup and its attribute list grow by the same amount for each star, each from its own
    // base height, so the list fits at any star count.
    const float rows = static_cast<float>(stars) * PADDING_ATTRIBUTE;
    _tfmPopup->SetSize({_tfmPopup->Size().x, rows + DETAIL_SIZE_DETAIL_WEAPON_POPUP});
    _tfmAttribute->SetSize({_tfmPopup->Size().x, rows + DEFAULT_SIZE_ATTRIBUTE});
    _attributeWeaponDetailUI->Setup(mIdGunSelected, false, false, mIsAlreadyRankUpOrLimitBreak);
    _weaponFrameImage->SetSprite(GetWeaponFrame(stars));
    PlaceModel();
}

// A refresh while the popup is open keeps the model, and so its turn.
void Zorvan3D_WeaponDetailPopupUI::PlaceModel() {
    const auto model = mSelectedWeapon.WeaponConfiguration()->PrefabOfThisWeaponIsUsedForWeaponDetailPopup();
    // OnClose clears this reference, so the next opening places a new model, possibly of another
    // weapon.
    if (mTfmWeapon) return;
    if (const auto preview = _tfmContainingWeaponModel->GetComponent<engine::ModelPreview>()) {
        mTfmWeapon = preview->Show(model);
    } else {
        mTfmWeapon = engine::Instantiate(model, {.parent = _tfmContainingWeaponModel});
        // Puts the model at the container's origin, whatever position its prefab carries.
        mTfmWeapon->SetLocalPosition({});
    }
    // The viewer is optional: a model without one is still shown, but it is not given the touch
    // image.
    if (const auto viewer = mTfmWeapon->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>()) {
        viewer->SetTouchOnImageToRotateModelUI(_touchOnImageToRotateModelUI);
    }
}

// One mark stands in for the ranks in two cases, which it tells apart: a first stage has none yet, and a weapon at its
// last limit break has none left.
void Zorvan3D_WeaponDetailPopupUI::SayWhyNoRanks(bool isAtItsBest) const {
    _maximumOrNonRankTfm->GetComponent<engine::Text>()->SetText(isAtItsBest ? "AT ITS BEST: NO RANKS LEFT TO EARN"
                                                                            : "RANKS OPEN WITH ITS FIRST LIMIT BREAK");
}

// Picks the action on offer by testing in order: last limit break reached, stage full, rank owed,
// else a plain upgrade. The order matters, since a weapon at its last limit break could also pass
// the stage-full test and would then be offered a limit break beyond its stars.
void Zorvan3D_WeaponDetailPopupUI::SetupStageView(int stars) {
    using namespace Zorvan3D_GameUtils;
    const auto& configuration = *mSelectedWeapon.WeaponConfiguration();
    auto [level, maxLevel] = SetUpgradeLevelForCurrentLimitBreakLevel(mCurrentUpgrade, mCurrentLimitBreak);
    const int rank = GetRankingLevelForCurrentLimitBreakLevel(mCurrentRankUp, mCurrentLimitBreak);
    ShowStageMarks(stars, mCurrentLimitBreak, rank);
    // This is the ordinary case, where the mark shows only before the first limit break. The
    // branch for the last limit break overrides both the mark and its text, so it has to come
    // later.
    SetShown(_maximumOrNonRankTfm, mCurrentLimitBreak == 0);
    SayWhyNoRanks(false);
    mCurrentWeaponLevel = configuration.GetWeaponAttributes(mCurrentUpgrade, mAllowance);
    // The next level equals the current one unless the plain upgrade branch replaces it, so no
    // gain is recorded while another step is due.
    mNextWeaponLevel = mCurrentWeaponLevel;
    if (mCurrentLimitBreak == stars) {
        // The last stage is shown as full: with 4 stars and 4 limit breaks both numbers become 40,
        // so the text reads 40/40 and the bar is filled.
        level = maxLevel = 10 * mCurrentLimitBreak;
        SetShown(_maximumButton, true);
        SetShown(_tfmContainerOfUpgradeButton, false);
        HideRankMarks();
        SetShown(_maximumOrNonRankTfm, true);
        SayWhyNoRanks(true);
    } else if (mCurrentUpgrade - mAmountTimesAlreadyUpgrade == maxLevel) {
        // Upgrades made in earlier stages are taken off before the comparison. If 50 were made and
        // 30 belong to earlier stages, 20 remain, and a stage maximum of 20 is then full.
        SetShown(_limitBreakButton, true);
        SetShown(_tfmContainerOfUpgradeButton, false);
    } else if (rank < level / 10) {
        // The division drops the remainder, so a rank falls due at every tenth level. At level 20
        // with rank 1, 1 < 2 asks for a rank-up before any further upgrade; at level 19, 19 / 10
        // is 1 and upgrading goes on.
        SetShown(_rankUpButton, true);
        SetShown(_tfmContainerOfUpgradeButton, false);
    } else {
        mNextWeaponLevel = configuration.GetWeaponAttributes(mCurrentUpgrade + 1, mAllowance);
    }
    // A maximum of 0 gives an empty bar instead of a division by zero. Level 15 of 20 fills it to
    // 0.75.
    _upgradeProcessImage->SetFillAmount(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.f);
    _upgradeProcessText->SetText(engine::Format("{}/{}", level, maxLevel));
}

void Zorvan3D_WeaponDetailPopupUI::SetupCombatPower() {
    using namespace Zorvan3D_GameUtils;
    const int power =
        GetTotalWeaponCP(mSelectedWeapon, mAllowance, mCurrentUpgrade, mCurrentRankUp, mCurrentLimitBreak);
    _totalCPText->SetText("<sprite name=\"CP_Icon_TextMesh\"> " + GetValueShowInUI(power));
    const float bonus = GetTotalPercentFromWeaponAbilityBonus(mSelectedWeapon, mCurrentRankUp, mCurrentLimitBreak);
    // The bonus is a fraction, so 0.125 reads +12.5%. Its sign is dropped because the plus is
    // fixed text and a minus would follow it.
    _bonusCPText->SetText("+" + engine::FixedText(std::fabs(bonus) * 100.f, 1) + "%");
}

// The costs of the next upgrade. Entries beyond the rows are neither shown nor charged, so there must be rows enough
// for the longest list. Each cost is held against the balance even where its row is left unset, so that no upgrade is
// ever paid with coins the player does not have.
void Zorvan3D_WeaponDetailPopupUI::SetupUpgradeCosts() {
    const auto costs = mSelectedWeapon.WeaponConfiguration()->GetCurrenciesInfoForUpgrade(mCurrentUpgrade);
    // Both results are reset before the early return, so a weapon with no costs does not keep the
    // prices of the last one. Its upgrade then counts as covered.
    mDictionaryForUpgrade = {};
    mIsEnoughResourcesForUpgrade = true;
    if (costs.empty()) return;
    for (std::size_t i = 0; i < costs.size() && i < _listResourceUIs.size(); ++i) {
        const auto [currency, price] = std::pair(costs[i]._upgradeByCurrentcyKind, costs[i]._upgradePrice);
        // An entry without a positive price is neither held against a balance nor recorded as a
        // charge.
        if (price <= 0) continue;
        const int balance = Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(currency);
        // One short balance blocks the whole upgrade, and no later entry sets the flag back. With
        // prices of 100 and 5 against balances of 80 and 9, the result is false although the
        // second cost is covered.
        if (balance < price) mIsEnoughResourcesForUpgrade = false;
        if (const auto& row = _listResourceUIs[i]) {
            const auto icon = GetIconForCurrency(currency);
            // Coins and rubies pass only whether the price is covered; other currencies pass the
            // balance itself, so the row receives both numbers.
            if (currency == Currentcy::Coin || currency == Currentcy::Ruby) {
                row->Setup(price, icon, balance >= price);
            } else {
                row->Setup(price, balance, icon);
            }
        }
        // Recorded even when the balance is short. The dictionary holds what the upgrade costs,
        // and mIsEnoughResourcesForUpgrade says whether it can be paid.
        mDictionaryForUpgrade[currency] = price;
    }
}

engine::Ref<engine::Sprite> Zorvan3D_WeaponDetailPopupUI::GetWeaponFrame(int stars) const {
    return _weaponFrameConfiguration->GetFrameWeapon(stars);
}

engine::Ref<engine::Sprite> Zorvan3D_WeaponDetailPopupUI::GetUpgradeWeaponFrame(int stars) const {
    return _weaponFrameUpgradeConfiguration->GetFrameWeapon(stars);
}

std::string Zorvan3D_WeaponDetailPopupUI::GetRichTextForCurrency(Currentcy currency) const {
    return _currencyConfiguration->GetSymbolForTMPOfCurrency(currency);
}

engine::Ref<engine::Sprite> Zorvan3D_WeaponDetailPopupUI::GetIconForCurrency(Currentcy currency) const {
    return _currencyConfiguration->GetCurrencyIcon(currency);
}

void Zorvan3D_WeaponDetailPopupUI::OnClose() {
    mConfirmationStep.reset();
    mQuickBuy.reset();
    RefreshInventoryAfterClose();
    RefreshHeader();
    MainScreenUI()->TurnOnOrTurnOffCameraViewHeroModelUI(true);
    // There may be no model, for instance when Setup stopped at an invalid weapon. Clearing the
    // reference afterwards is what lets PlaceModel build one at the next opening.
    if (mTfmWeapon) mTfmWeapon->Destroy();
    mTfmWeapon = nullptr;
    // Both are closed without asking whether they are open, so that neither confirmation is left
    // on screen without the popup beneath it.
    _limitBreakUI->OnClose();
    _rankUpUI->OnClose();
    Zorvan3D_BasePopup::OnClose();
}

void Zorvan3D_WeaponDetailPopupUI::RefreshHeader() {
    MainScreenUI()->UpdateTextAmountCurrency(Currentcy::Coin);
    MainScreenUI()->UpdateTextAmountCurrency(Currentcy::Ruby);
}

// Found on first use and kept, so the repeated calls during setup and closing do not search the
// scene each time.
engine::Ref<Zorvan3D_MainScreenUI> Zorvan3D_WeaponDetailPopupUI::MainScreenUI() {
    if (!mMainScreenUI) mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>();
    return mMainScreenUI;
}

}  // namespace Zorvan3D::inline UI
