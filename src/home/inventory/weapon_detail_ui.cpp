/*
 * Runs the inventory card of one weapon: it fills the card from given or stored levels, keeps its
 * two badges current, and answers presses, taps and drags. Setup remembers the weapon, and the
 * refresh, badge and tap methods work from that memory, stopping early if it is not valid. A tap
 * opens the action bubble unless a drag is under way or the card serves a backpack slot. Drags are
 * passed on, together with the scroll view and pager component given to the card beforehand.
 */
#include "home/inventory/weapon_detail_ui.h"

#include <algorithm>

#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/combat_power.h"
#include "core/utils/texts.h"
#include "core/utils/weapon_progression.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/item_press.h"
#include "home/item_popups/confirm_upgrade_or_use_weapon_popup.h"
#include "home/screen/allow_scrolling_main_screen_uis.h"
#include "ui/badges/notification_badge_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WeaponDetailUI);

void Zorvan3D_WeaponDetailUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _container, _listStarSymbols, _listRankingSymbols, _weaponIcon, _weaponDetailIcon,
                  _imgUpgradeLevelBar, _textCurrentUpgradeLevel, _textWeaponCP,
                  _eventTriggerShowConfirmUpgradeOrUseWeaponUI, _isUsedForBackpackWeapon, _audioClipForClicking,
                  _tfmCanUpgradingSymbol, _tfmNewWeaponSymbol);
    fields.Need(_container, _listStarSymbols, _listRankingSymbols, _weaponIcon, _weaponDetailIcon, _imgUpgradeLevelBar,
                _textCurrentUpgradeLevel, _textWeaponCP, _eventTriggerShowConfirmUpgradeOrUseWeaponUI,
                _tfmCanUpgradingSymbol, _tfmNewWeaponSymbol);
}

void Zorvan3D_WeaponDetailUI::OnCreate() {
    // One trigger delivers all three events: press and release go to the shared item press
    // helpers, and only the click acts on the weapon.
    Zorvan3D_EventTriggerExtensions::AddPressAndClickListeners(
        _eventTriggerShowConfirmUpgradeOrUseWeaponUI, this, &Zorvan3D_WeaponDetailUI::OnRunAnimation_PointerDown,
        &Zorvan3D_WeaponDetailUI::OnRunAnimation_PointerUp, &Zorvan3D_WeaponDetailUI::OnClickOnThisUI);
}

void Zorvan3D_WeaponDetailUI::CacheHeavyComponents() {
    // Looked up on demand, so Setup and SetEmpty call this before they ask the inventory for
    // sprites.
    if (!mInventoryUI) mInventoryUI = engine::Find<Zorvan3D_InventoryUI>();
}

void Zorvan3D_WeaponDetailUI::Setup(const Zorvan3D_WeaponInfo& weaponInfo, int currentUgradeLevel,
                                    int /*totalUpgradeLevel*/, int currentWeaponRankingLevel,
                                    int currentWeaponLimitBreakLevel) {
    CacheHeavyComponents();
    // Runs before the validity check, so an invalid weapon still clears the old star and rank
    // marks. The rest of the card and the remembered weapon then stay as they were; SetEmpty is
    // the call that clears a card.
    ResetListSymbols();
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(weaponInfo)) return;
    // Must be stored before the symbol and badge steps further down, which read the weapon from
    // this member rather than from an argument.
    mUsingWeaponInfoForThisUI = weaponInfo;
    ShowDirectChildren(_container, true);
    const auto& configuration = *weaponInfo.WeaponConfiguration();
    _weaponIcon->SetSprite(configuration.SpriteForWeaponIcon());
    auto stage =
        Zorvan3D_GameUtils::SetUpgradeLevelForCurrentLimitBreakLevel(currentUgradeLevel, currentWeaponLimitBreakLevel);
    // At full limit break both figures become the stage maximum less 10, but not below zero: 60
    // reads 50/50, while 5 reads 0/0 and skips the bar.
    if (currentWeaponLimitBreakLevel == configuration.AmountStars()) {
        stage.level = stage.maxLevel = std::max(stage.maxLevel - 10, 0);
    }
    _textCurrentUpgradeLevel->SetText(engine::Format("{}/{}", stage.level, stage.maxLevel));
    if (const auto allowance =
            Zorvan3D_SaveAndLoadDataManager::Instance->GetAllowanceOfWeaponAttributes(weaponInfo.WeaponID())) {
        // The power is worked out from the total level and rank as passed in, not from the stage
        // figures shown on the bar.
        _textWeaponCP->SetText(Zorvan3D_GameUtils::GetValueShowInUI(Zorvan3D_GameUtils::GetTotalWeaponCP(
            weaponInfo, *allowance, currentUgradeLevel, currentWeaponRankingLevel, currentWeaponLimitBreakLevel)));
    }
    // Avoids a division by zero. The fill is capped at 1, so a level above the stage maximum
    // cannot overfill the bar.
    if (stage.maxLevel > 0) {
        _imgUpgradeLevelBar->SetFillAmount(
            std::min(static_cast<float>(stage.level) / static_cast<float>(stage.maxLevel), 1.f));
    }
    ShowStarAndRankingSymbols(currentWeaponRankingLevel, currentWeaponLimitBreakLevel);
    UpdateBadgeNotificationSymbol();
    _weaponDetailIcon->SetSprite(mInventoryUI->GetSpriteForWeaponDetailIcon(configuration.AmountStars()));
}

void Zorvan3D_WeaponDetailUI::UpdateDataThisWeaponShowInUI() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(mUsingWeaponInfoForThisUI)) return;
    // A copy, because Setup assigns its argument to the very member this is read from; the
    // argument stays independent of that assignment.
    const Zorvan3D_WeaponInfo weapon = mUsingWeaponInfoForThisUI;
    const std::string& id = weapon.WeaponID();
    Setup(weapon, save->GetWeaponUpgradeLevel(id), weapon.WeaponConfiguration()->GetMaxUpgradeLevel(),
          save->GetWeaponRankingLevel(id), save->GetWeaponLimitBreakLevel(id));
}

void Zorvan3D_WeaponDetailUI::SetEmpty() {
    CacheHeavyComponents();
    ResetListSymbols();
    // Hidden by hand, because UpdateBadgeNotificationSymbol returns before touching the badges
    // when there is no valid weapon.
    SetShown(_tfmCanUpgradingSymbol, false);
    SetShown(_tfmNewWeaponSymbol, false);
    // Drops the previous weapon, so that a later refresh or tap no longer acts on it.
    mUsingWeaponInfoForThisUI = {};
    ShowDirectChildren(_container, false);
    _weaponIcon->SetSprite(nullptr);
    _weaponDetailIcon->SetSprite(mInventoryUI->GetSpriteForEmpltyWeaponDetailUI());
}

void Zorvan3D_WeaponDetailUI::ResetListSymbols() {
    for (const auto& star : _listStarSymbols) SetShown(star, false);
    for (const auto& rank : _listRankingSymbols) SetShown(rank, false);
}

void Zorvan3D_WeaponDetailUI::ShowStarAndRankingSymbols(int currentWeaponRankingLevel,
                                                        int currentWeaponLimitBreakLevel) {
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(mUsingWeaponInfoForThisUI)) return;
    const int stars = mUsingWeaponInfoForThisUI.WeaponConfiguration()->AmountStars();
    for (int i = 0; i < static_cast<int>(_listStarSymbols.size()); ++i) {
        const auto& star = _listStarSymbols[static_cast<std::size_t>(i)];
        // The number shown is the weapon's star count and the sprite tells which are reached: with
        // 5 stars and limit break 2, five stars show and the first two get the reached sprite.
        SetShown(star, i < stars);
        star->SetSprite(mInventoryUI->GetSpriteForStarSymbol(i < currentWeaponLimitBreakLevel));
    }
    // At full limit break no rank marks are turned on. This relies on ResetListSymbols having
    // hidden them, as Setup does; the method itself does not hide them on this path.
    if (currentWeaponLimitBreakLevel >= stars) return;
    const int ranks = Zorvan3D_GameUtils::GetRankingLevelForCurrentLimitBreakLevel(currentWeaponRankingLevel,
                                                                                   currentWeaponLimitBreakLevel);
    for (int i = 0; i < static_cast<int>(_listRankingSymbols.size()); ++i) {
        const auto& rank = _listRankingSymbols[static_cast<std::size_t>(i)];
        // Limit break gives the number of marks and the stage rank how many are filled: limit
        // break 3 with a stage rank of 1 shows three marks, the first one filled.
        SetShown(rank, i < currentWeaponLimitBreakLevel);
        rank->SetSprite(mInventoryUI->GetSpriteForRankingSymbol(i < ranks));
    }
}

void Zorvan3D_WeaponDetailUI::UpdateBadgeNotificationSymbol() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(mUsingWeaponInfoForThisUI)) return;
    const std::string& id = mUsingWeaponInfoForThisUI.WeaponID();
    SetShown(_tfmNewWeaponSymbol, save->ISNewWeapon(id));
    const auto& configuration = *mUsingWeaponInfoForThisUI.WeaponConfiguration();
    const int upgrade = save->GetWeaponUpgradeLevel(id);
    // Past the last level there is no list of costs, and nothing to upgrade.
    const bool hasCosts = upgrade < configuration.GetMaxUpgradeLevel();
    const auto costs = configuration.GetCurrenciesInfoForUpgrade(upgrade);
    // The badge needs enough of every currency: costs of 100 and 5 against holdings of 250 and 4
    // fail on the second. As all_of is true for an empty list, hasCosts is what keeps the badge
    // off at the maximum level.
    SetShown(_tfmCanUpgradingSymbol, hasCosts && std::ranges::all_of(costs, [&](const UpgradeCurrentcyInfo& cost) {
                                         return save->GetAmountCurrencies(cost._upgradeByCurrentcyKind) >=
                                                cost._upgradePrice;
                                     }));
}

void Zorvan3D_WeaponDetailUI::CheckNewWeaponStatus() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(mUsingWeaponInfoForThisUI)) return;
    const std::string& id = mUsingWeaponInfoForThisUI.WeaponID();
    // Stops here once the flag is cleared, so that further taps do not lower the count of new
    // weapons again.
    if (!save->ISNewWeapon(id)) return;
    SetShown(_tfmNewWeaponSymbol, false);
    save->UpdateFlagStatusOfNewWeapon(false, id);
    Zorvan3D_NotificationBadgeManager::Instance->ReduceAmountNewWeapons();
}

void Zorvan3D_WeaponDetailUI::OnClickOnThisUI() {
    // Comes before the checks below, so a tap removes the new mark even when no bubble opens, as
    // on a backpack card.
    CheckNewWeaponStatus();
    if (mIsDragging || _isUsedForBackpackWeapon || !Zorvan3D_GameUtils::IsValidForWeaponInfo(mUsingWeaponInfoForThisUI))
        return;
    const auto bubble =
        Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ConfirmUpgradeOrUseWeaponPopup>(true, true);
    // The popup manager may give no bubble, and then the tap ends here.
    if (!bubble) return;
    // The bubble starts at this card's position and is handed the card's object to follow.
    bubble->Object().SetPosition(Object().Position());
    bubble->SetWeaponDetailUINeedToFollow(&Object());
    bubble->Setup(mUsingWeaponInfoForThisUI, true);
}

void Zorvan3D_WeaponDetailUI::OnRunAnimation_PointerDown() {
    PressItem(Object(), _container, _audioClipForClicking);
}

void Zorvan3D_WeaponDetailUI::OnRunAnimation_PointerUp() {
    ReleaseItem(_container);
}

void Zorvan3D_WeaponDetailUI::SetScrollViewForOverrideDragEvent(engine::Ref<engine::ScrollView> scrollView) {
    mScrollView = scrollView;
    // The pager component is fetched once here rather than on each drag event.
    if (scrollView) mAllowScrollingMainScreenUIs = scrollView->GetComponent<Zorvan3D_AllowScrollingMainScreenUIs>();
}

engine::Vector2 Zorvan3D_WeaponDetailUI::GetSizeDeltaOfRectTransform() const {
    const auto rectangle = GetComponent<engine::RectTransform>();
    return rectangle ? rectangle->Size() : engine::Vector2(UNMEASURED_SIZE);
}

void Zorvan3D_WeaponDetailUI::OnBeginDrag(const engine::PointerEvent& event) {
    // Stays set until OnEndDrag, so a click that arrives during the drag does not open the bubble.
    mIsDragging = true;
    ForwardDrag(DragPhase::Begin, event, mScrollView, mAllowScrollingMainScreenUIs);
}

void Zorvan3D_WeaponDetailUI::OnDrag(const engine::PointerEvent& event) {
    ForwardDrag(DragPhase::Move, event, mScrollView, mAllowScrollingMainScreenUIs);
}

void Zorvan3D_WeaponDetailUI::OnEndDrag(const engine::PointerEvent& event) {
    mIsDragging = false;
    ForwardDrag(DragPhase::End, event, mScrollView, mAllowScrollingMainScreenUIs);
}

}  // namespace Zorvan3D::inline UI
