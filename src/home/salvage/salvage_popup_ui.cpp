/*
 * Lets the player mark weapons on a grid of cards and turns the marked ones into resources. Setup
 * orders the weapons and starts a routine that fills the cards over several frames; card i stands
 * for weapon i, and the loops over both lists rely on that pairing. Salvage checks the choice and
 * passes it through the confirmation popup to SalvageWeapon, which pays, removes the weapons,
 * rebuilds the grid by calling Setup again and starts the flight of the currencies. OnClose trims
 * the cards and hands the screen back to the inventory.
 */
#include "home/salvage/salvage_popup_ui.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/utils/combat_power.h"
#include "core/utils/economy.h"
#include "core/utils/managers.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "home/heroes/heroes_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/salvage/confirm_salvage_popup_ui.h"
#include "home/salvage/salvage_resource_container_ui.h"
#include "home/salvage/salvage_weapon_ui.h"
#include "home/screen/main_screen_ui.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/badges/notification_badge_manager.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr int BACKPACKS = 3;
// The comparison is strict, so three stars is the first rarity that asks for confirmation.
constexpr int HIGH_RARITY_ABOVE_STARS = 2;
constexpr float POP_IN_SECONDS = 0.08f;
// Both the length of the flight and the wait before the wallet texts change, so the figures move
// as the currencies land.
constexpr float CLAIM_SECONDS = 1.5f;
constexpr float SMALL_FONT_SIZE = 23.f;
constexpr auto REFUSAL_ALL = "Can not salvage all weapons";
constexpr auto REFUSAL_NONE = "You need to have at least 1 weapon to salvage";

}  // namespace

ENGINE_REGISTER(Zorvan3D_SalvagePopupUI);

void Zorvan3D_SalvagePopupUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _listSalvageWeaponUI, _salvageButton, _selectedOneStarWeaponButton,
                  _selectedTwoStarWeaponButton, _selectedThreeStarWeaponButton, _selectedWeaponsTfm,
                  _salvageResourceContainer, _salvageWeaponUITemplate, _tfmParentSalvageWeapons, _scrollRect,
                  _tfmContent, _confirmSalvage, _clickedMultipleWeaponBasedOnStarTfm, _frameWeaponSprites,
                  _audioClipForSucessSalvage);
    fields.Need(_listSalvageWeaponUI, _salvageButton, _selectedOneStarWeaponButton, _selectedTwoStarWeaponButton,
                _selectedThreeStarWeaponButton, _selectedWeaponsTfm, _salvageResourceContainer,
                _salvageWeaponUITemplate, _tfmParentSalvageWeapons, _scrollRect, _tfmContent, _confirmSalvage,
                _clickedMultipleWeaponBasedOnStarTfm, _frameWeaponSprites);
}

void Zorvan3D_SalvagePopupUI::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_salvageButton, this, &Zorvan3D_SalvagePopupUI::Salvage);
    OnClick(_selectedOneStarWeaponButton, this, &Zorvan3D_SalvagePopupUI::SelectOneStar);
    OnClick(_selectedTwoStarWeaponButton, this, &Zorvan3D_SalvagePopupUI::SelectTwoStars);
    OnClick(_selectedThreeStarWeaponButton, this, &Zorvan3D_SalvagePopupUI::SelectThreeStars);
}

void Zorvan3D_SalvagePopupUI::OnEnable() {
    Zorvan3D_BasePopup::OnEnable();
    // The banner is hidden while this popup is enabled; OnDisable brings it back.
    Zorvan3D_AdsManager::Instance->HideBannerAds(EndPoint::HOME_BANNER);
}

void Zorvan3D_SalvagePopupUI::OnDisable() {
    // A reconnection's fresh start takes the adverts before the screens.
    if (const auto ads = Zorvan3D_AdsManager::Instance) ads->ShowBannerAds(EndPoint::HOME_BANNER);
    Zorvan3D_BasePopup::OnDisable();
}

// Setup calls this with false and OnClose with true, so the two must stay paired or the home
// models stay off. The heroes screen is looked up even when inactive.
void Zorvan3D_SalvagePopupUI::TurnHomeViews(bool isOn) {
    engine::Find<Zorvan3D_HeroesUI>(engine::Inactive::Include)->SetupEnableForSwichHeroOnInventory(isOn);
    if (!mMainScreenUI) mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>();
    mMainScreenUI->TurnOnOrTurnOffCameraViewHeroModelUI(isOn);
    mMainScreenUI->TurnOnOrTurnOffCameraViewModelUI(isOn);
}

bool Zorvan3D_SalvagePopupUI::IsEquipped(const std::string& weaponID) const {
    // Backpacks are numbered 0 to 2, and one use in any of them is enough.
    for (int backpack = 0; backpack < BACKPACKS; ++backpack) {
        if (Zorvan3D_SaveAndLoadDataManager::Instance->HasUsedWeaponForBackpack(weaponID, backpack)) return true;
    }
    return false;
}

void Zorvan3D_SalvagePopupUI::Setup(const std::vector<Zorvan3D_WeaponInfo>& _listWeaponSetupSalvage) {
    _tfmContent->SetAnchoredPosition({0.f, 0.f});
    TurnHomeViews(false);
    if (!mInventoryUI) mInventoryUI = engine::Find<Zorvan3D_InventoryUI>(engine::Inactive::Include);
    // The star buttons wait for the whole grid, at every build: pressed while a rebuild after a salvage lays it out,
    // one would mark only the cards laid out so far, and its star would show on beside weapons that are not marked.
    SetShown(_clickedMultipleWeaponBasedOnStarTfm, false);
    for (const auto& mark : _selectedWeaponsTfm) SetShown(mark, false);
    mListWeaponInfoToSetupSalvageUI = _listWeaponSetupSalvage;
    // Equipped weapons go to the end, and the order within both groups is kept: with A and C
    // equipped, A B C D becomes B D A C. This must finish before the cards are built, as they take
    // their weapons by index.
    std::ranges::stable_partition(mListWeaponInfoToSetupSalvageUI,
                                  [this](const Zorvan3D_WeaponInfo& weapon) { return !IsEquipped(weapon.WeaponID()); });
    // A grid rebuilt after a salvage, while the opening's build is still laying out the last cards, starts that build
    // afresh: two builds at once would lay a card out twice, and the second time hide the mark of a card that the
    // player had just chosen, which the salvage would then take though it shows as not chosen.
    mBuildingCards.Stop();
    mBuildingCards = StartRoutine(BuildCards());
}

// One card a frame, so that a long list opens at once.
engine::Routine Zorvan3D_SalvagePopupUI::BuildCards() {
    for (int i = 0; i < static_cast<int>(mListWeaponInfoToSetupSalvageUI.size()); ++i) {
        // Cards are reused from the last build, and a whole row is added when they run out. The
        // list of cards can therefore be shorter than the list of weapons while the routine runs,
        // which is why other loops check both sizes.
        if (i >= static_cast<int>(_listSalvageWeaponUI.size())) AddCardRow();
        SetupCard(i);
        co_await engine::NextFrame();
    }
    // Cards left over from a longer list are hidden, not destroyed, so that a later build can use
    // them again.
    for (std::size_t i = mListWeaponInfoToSetupSalvageUI.size(); i < _listSalvageWeaponUI.size(); ++i) {
        _listSalvageWeaponUI[i]->Object().SetActive(false);
    }
    ResizeGrid();
    // The grid is complete from here on, so a star button now reaches every card that it should
    // mark.
    SetShown(_clickedMultipleWeaponBasedOnStarTfm, true);
}

void Zorvan3D_SalvagePopupUI::AddCardRow() {
    for (int k = 0; k < CARDS_IN_A_ROW; ++k) {
        const auto card = engine::Instantiate(_salvageWeaponUITemplate, {.parent = _tfmParentSalvageWeapons});
        card->Object().SetLocalScale({1.f, 1.f, 1.f});
        // A row may hold more cards than there are weapons left, so new cards start hidden.
        card->Object().SetActive(false);
        _listSalvageWeaponUI.push_back(card);
    }
}

void Zorvan3D_SalvagePopupUI::SetupCard(int index) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    using namespace Zorvan3D_GameUtils;
    const Zorvan3D_WeaponInfo& weapon = mListWeaponInfoToSetupSalvageUI[index];
    const auto& card = _listSalvageWeaponUI[index];
    // An invalid weapon is skipped but keeps its index, so the cards after it still match their
    // weapons.
    if (!IsValidForWeaponInfo(weapon)) return;
    const std::string& id = weapon.WeaponID();
    const int rank = save->GetWeaponRankingLevel(id);
    const int limitBreak = save->GetWeaponLimitBreakLevel(id);
    const int level = save->GetWeaponUpgradeLevel(id);
    const int stars = weapon.WeaponConfiguration()->AmountStars();
    // Frames are stored from one star up, so three stars take index 2. A star count outside the
    // list gives no frame instead of reading past its end.
    const auto frame =
        stars >= 1 && stars <= static_cast<int>(_frameWeaponSprites.size()) ? _frameWeaponSprites[stars - 1] : nullptr;
    const auto allowance = save->GetAllowanceOfWeaponAttributes(id).value_or(AllowanceOfWeaponAttributes{});
    const int power = GetTotalWeaponCP(weapon, allowance, level, rank, limitBreak);
    card->Setup(frame, weapon.WeaponConfiguration()->SpriteForWeaponIcon(), stars, level, rank, limitBreak, power,
                GetWeaponResourceSalvage(weapon, level, rank, limitBreak).value_or(CurrencyBag{}));
    card->SetScrollViewForOverrideDragEvent(_scrollRect);
    if (IsEquipped(id)) card->SetupUseWeaponOnBackpack(false);
    // Only the first cards pop in from nothing; those further down the list appear at full size.
    if (index < CARDS_PLACED) {
        card->Object().SetLocalScale({0.f, 0.f, 0.f});
        engine::TweenScale(card->Object(), 1.f, POP_IN_SECONDS);
    }
}

void Zorvan3D_SalvagePopupUI::ResizeGrid() {
    const int rows = static_cast<int>(_listSalvageWeaponUI.size()) / CARDS_IN_A_ROW;
    // Three rows give three paddings and four card heights, one card height more than the rows
    // themselves take.
    const float height = static_cast<float>(rows) * PADDING_BETWEEN_SALVAGE_WEAPON_RESOURCE +
                         static_cast<float>(rows + 1) * SIZE_SALVAGE_WEAPON_RESOURCE;
    _tfmContent->SetSize({_tfmContent->Size().x, height});
    _tfmContent->SetAnchoredPosition({_tfmContent->AnchoredPosition().x, 0.f});
}

void Zorvan3D_SalvagePopupUI::SelectWeaponHaveStar(int star) {
    if (star < 1 || static_cast<int>(_selectedWeaponsTfm.size()) < star) return;
    const auto& mark = _selectedWeaponsTfm[star - 1];
    // The button is a toggle whose state is the mark itself: a hidden mark means select, a shown
    // one means clear. The state is read before SetShown changes it, and the same value then goes
    // to each matching card.
    const bool isWanted = mark && !mark->IsActive();
    SetShown(mark, isWanted);
    for (std::size_t i = 0; i < mListWeaponInfoToSetupSalvageUI.size() && i < _listSalvageWeaponUI.size(); ++i) {
        const Zorvan3D_WeaponInfo& weapon = mListWeaponInfoToSetupSalvageUI[i];
        // Equipped weapons are passed over here, so a star button never marks one.
        if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(weapon) || weapon.WeaponConfiguration()->AmountStars() != star ||
            IsEquipped(weapon.WeaponID())) {
            continue;
        }
        _listSalvageWeaponUI[i]->OnClickOnThisUI(false, isWanted);
    }
}

void Zorvan3D_SalvagePopupUI::Salvage() {
    const auto saved = Zorvan3D_SaveAndLoadDataManager::Instance;
    const int owned = static_cast<int>(saved->GetListOwnedWeapons().size());
    int count = 0;
    bool isHighRarity = false;
    bool isUpgraded = false;
    for (std::size_t i = 0; i < mListWeaponInfoToSetupSalvageUI.size() && i < _listSalvageWeaponUI.size(); ++i) {
        const Zorvan3D_WeaponInfo& weapon = mListWeaponInfoToSetupSalvageUI[i];
        const auto& card = _listSalvageWeaponUI[i];
        // The flags for the warnings come from the chosen weapons alone, so an upgraded weapon
        // that isn't marked raises no question.
        if (!card->IsSelectedSalvage() || !Zorvan3D_GameUtils::IsValidForWeaponInfo(weapon)) continue;
        ++count;
        isHighRarity = isHighRarity || weapon.WeaponConfiguration()->AmountStars() > HIGH_RARITY_ABOVE_STARS;
        isUpgraded = isUpgraded || saved->GetWeaponUpgradeLevel(weapon.WeaponID()) > 0;
    }
    // At least one weapon must remain: of 5 owned, 4 may go, but 5 are refused. The count is
    // compared with the saved list, not with the cards, so weapons that the grid doesn't show
    // count as remaining.
    if (count >= owned) return Refuse(REFUSAL_ALL, Zorvan3D_WarningPopup::USUAL_FONT_SIZE);
    if (count == 0) return Refuse(REFUSAL_NONE, SMALL_FONT_SIZE);
    // SalvageWeapon may run inside this call, when no warning applies, or later, when the player
    // presses Yes.
    _confirmSalvage->Setup(isHighRarity, isUpgraded, engine::Callback<>(this, &Zorvan3D_SalvagePopupUI::SalvageWeapon));
}

void Zorvan3D_SalvagePopupUI::Refuse(const std::string& message, float fontSize) {
    Zorvan3D_WarningPopup::Show(message, SalvageButtonPosition(), fontSize, {0.f, 100.f}, 1.f);
}

engine::Vector3 Zorvan3D_SalvagePopupUI::SalvageButtonPosition() const {
    return ScreenPointOf(_salvageButton->Object());
}

// Both managers are taken before anything is paid, so that a missing one fails the salvage before any change.
void Zorvan3D_SalvagePopupUI::SalvageWeapon() {
    Zorvan3D_SaveAndLoadDataManager& saved = *Zorvan3D_SaveAndLoadDataManager::Instance;
    Zorvan3D_WeaponManager& weapons = *Zorvan3D_WeaponManager::Instance;
    // The totals are read before the container pays out and the cards are reset, while they still
    // stand for the chosen weapons.
    const std::vector<Currentcy> flown = CurrenciesToFly();
    _salvageResourceContainer->Salvage();
    const auto analytics = Zorvan3D_FirebaseSDKManager::Instance;  // none while a reconnection starts the run afresh
    for (std::size_t i = 0; i < mListWeaponInfoToSetupSalvageUI.size() && i < _listSalvageWeaponUI.size(); ++i) {
        Zorvan3D_WeaponInfo& weapon = mListWeaponInfoToSetupSalvageUI[i];
        const auto& card = _listSalvageWeaponUI[i];
        if (card->IsSelectedSalvage() && Zorvan3D_GameUtils::IsValidForWeaponInfo(weapon)) {
            // The id is copied and the levels are read first, because the save entry and the
            // weapon record are both cleared below, while the later calls still need these values.
            const std::string id = weapon.WeaponID();
            const int level = saved.GetWeaponUpgradeLevel(id);
            const int limitBreak = saved.GetWeaponLimitBreakLevel(id);
            const int rank = saved.GetWeaponRankingLevel(id);
            const WeaponKind kind = weapon.WeaponConfiguration()->WeaponKind();
            saved.RemoveOwnershipStatusForWeapon(id);
            // An emptied record marks the weapon as gone. It isn't erased here, as that would
            // shift the later weapons away from their cards in the middle of the loop.
            weapon = {};
            weapons.RemoveElementFromCollectionOwnedWeapons(id);
            if (analytics) analytics->TrackEvent_SalvageWeapon(kind, level, limitBreak, rank);
        }
        card->ResetSetup();
    }
    std::erase_if(mListWeaponInfoToSetupSalvageUI,
                  [](const Zorvan3D_WeaponInfo& weapon) { return !Zorvan3D_GameUtils::IsValidForWeaponInfo(weapon); });
    // Setup assigns its argument to this same member, so it is given a separate copy.
    const std::vector<Zorvan3D_WeaponInfo> remaining = mListWeaponInfoToSetupSalvageUI;
    Setup(remaining);
    StartRoutine(ShowEffectWhenJustSelled(flown));
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(_audioClipForSucessSalvage, SalvageButtonPosition());
}

// Only what the weapons returned flies, and only to a balance on this screen: coins and rubies, to its wallet. A ruby
// that flies in for a salvage that returned none reads as a ruby lost on the way, and tokens, which the page has no
// counter for, would fly under it to the hidden inventory.
std::vector<Currentcy> Zorvan3D_SalvagePopupUI::CurrenciesToFly() const {
    std::vector<Currentcy> flown;
    for (const Currentcy currency : {Currentcy::Coin, Currentcy::Ruby}) {
        if (_salvageResourceContainer->TotalOf(currency) > 0) flown.push_back(currency);
    }
    return flown;
}

// The list is taken by value because the routine outlives the function that starts it: its own
// copy is still there after the wait, where a reference would point to a list that is gone.
engine::Routine Zorvan3D_SalvagePopupUI::ShowEffectWhenJustSelled(
    std::vector<Currentcy> collectionCurrencyKindCanClaim) {
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (collectionCurrencyKindCanClaim.empty()) co_return;
    // If the popup can't be had, the flight is skipped, but the wallet texts are still refreshed
    // after the wait.
    if (const auto claims = popups->ShowAndGetPopupComponent<Zorvan3D_ClaimCurrenciesEffectPopup>(true, true)) {
        const engine::Vector3 start = _salvageButton->Object().Position();
        for (const Currentcy currency : collectionCurrencyKindCanClaim) {
            claims->ShowClaimCurrencyEffect(currency, start, claims->GetPositionOfCurrencyBar(currency), CLAIM_SECONDS);
        }
    }
    co_await engine::Seconds(CLAIM_SECONDS);
    if (!mMainScreenUI) mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>();
    for (const Currentcy currency : collectionCurrencyKindCanClaim) mMainScreenUI->UpdateTextAmountCurrency(currency);
}

void Zorvan3D_SalvagePopupUI::OnClose() {
    // A long list may have added many cards; those beyond the first CARDS_PLACED are destroyed and
    // their entries then cut off. The reset loop comes after the cut, so that it doesn't touch
    // destroyed cards.
    for (std::size_t i = CARDS_PLACED; i < _listSalvageWeaponUI.size(); ++i) {
        _listSalvageWeaponUI[i]->Object().Destroy();
    }
    _salvageResourceContainer->ClearSalvageResource();
    if (_listSalvageWeaponUI.size() > CARDS_PLACED) _listSalvageWeaponUI.resize(CARDS_PLACED);
    for (const auto& card : _listSalvageWeaponUI) card->ResetSetup();
    SetShown(_clickedMultipleWeaponBasedOnStarTfm, false);
    if (!mInventoryUI) mInventoryUI = engine::Find<Zorvan3D_InventoryUI>(engine::Inactive::Include);
    // The inventory is set up again, since the weapons that it showed may have been salvaged.
    mInventoryUI->Setup();
    Zorvan3D_NotificationBadgeManager::Instance->SetupCurrentAmountNewWeapons();
    TurnHomeViews(true);
    _confirmSalvage->OnClose();
    Zorvan3D_BasePopup::OnClose();
}

// The three drag handlers pass the event on unchanged, so a drag that reaches this popup still
// scrolls the list.
void Zorvan3D_SalvagePopupUI::OnEventBeginDragScrollView(const engine::PointerEvent& event) {
    _scrollRect->OnBeginDrag(event);
}

void Zorvan3D_SalvagePopupUI::OnEventDragScrollView(const engine::PointerEvent& event) {
    _scrollRect->OnDrag(event);
}

void Zorvan3D_SalvagePopupUI::OnEventEndDragScrollView(const engine::PointerEvent& event) {
    _scrollRect->OnEndDrag(event);
}

}  // namespace Zorvan3D::inline UI
