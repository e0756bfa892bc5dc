/*
 * Shows the tiers of the pass and pays out the rewards of the tiers that medals have reached.
 * Setup turns the saved medal count into mCurrentTierLevel and reads whether the pass is owned;
 * the header texts, the rows and the opening scroll all work from those two fields, so they must
 * be set first. A click on a row goes through a check of its track, then to ClaimRewards, which
 * grants each kind of reward, and ActionIfClaimedRewardSuccessfully, which saves the claim and
 * redraws that row. Token rewards take a detour through a popup and finish in its callback.
 */
#include "economy/elite_pass/elite_pass_ui.h"

#include <string>

#include "core/config/chests/chest_manager.h"
#include "core/config/economy/elite_pass_so.h"
#include "core/config/gears/gear_configurations.h"
#include "core/config/heroes/heroes_manager.h"
#include "core/config/weapons/weapon_configurations.h"
#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "core/utils/season.h"
#include "economy/chests/chest_ui.h"
#include "economy/elite_pass/buying_elite_pass_popup.h"
#include "economy/rewards/owned_lists.h"
#include "economy/rewards/showing_rewards_from_chest.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "home/heroes/heroes_ui.h"
#include "home/screen/main_screen_ui.h"
#include "ui/animation/scale_animation_ui.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/select_token_popup.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_count_remaining_time.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float FLIGHT_SECONDS = 2.f;
constexpr float FIRST_CLIMB_SECONDS = 3.f;
constexpr float LATER_CLIMB_SECONDS = 1.5f;
constexpr float BAR_DELAY_SECONDS = 1.f;
// A later opening starts this many rows above the tier reached: index 9 starts from row 5, while
// index 2 gives -2, which PositionWithTierOnTop clamps to row 0.
constexpr int ROWS_ABOVE_CURRENT = 4;
// Canvas units by which a row may miss the top of the list's travel and still count as able to come up there.
constexpr float ROW_TOLERANCE = 0.5f;

// The button's own object must carry an Animator, as the component is used without a check.
void Pulse(const engine::Ref<engine::Button>& button, bool isOn) {
    button->GetComponent<engine::Animator>()->SetEnabled(isOn);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_ElitePassTierUI);
ENGINE_REGISTER(Zorvan3D_ElitePassUI);

void Zorvan3D_ElitePassTierUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textTierLevel, _btnClaimFreePass, _tfmLockingIconFreePass, _tfmHasClaimedIconFreePass,
                  _tfmCanClaimIconFreePass, _textAmountFreePass, _btnClaimElitePass, _tfmLockingIconElitePass,
                  _tfmHasClaimedIconElitePass, _tfmCanClaimIconElitePass, _textAmountElitePassPass);
    // Setup uses these texts and buttons without testing them, so a new field used the same way
    // belongs in both lists.
    fields.Need(_textTierLevel, _btnClaimFreePass, _tfmLockingIconFreePass, _tfmHasClaimedIconFreePass,
                _tfmCanClaimIconFreePass, _textAmountFreePass, _btnClaimElitePass, _tfmLockingIconElitePass,
                _tfmHasClaimedIconElitePass, _tfmCanClaimIconElitePass, _textAmountElitePassPass);
}

// Redraws the row from the values passed in and keeps nothing but the tier index, so it can be
// called again after a claim. With the tier reached, no pass owned and nothing claimed, the free
// side shows its claim icon and pulses, while the elite side shows its lock and stays still.
void Zorvan3D_ElitePassTierUI::Setup(bool isPassedTierLevel, bool isActivatedElitePass, bool hasClaimedFreePassRewards,
                                     bool hasClaimedElitePassRewards, int tierLevel, int amountFreePassRewards,
                                     int amountElitePassRewards) {
    mTierLevel = tierLevel;
    // Tiers count from 0 in the code and from 1 on screen: index 0 reads "1".
    _textTierLevel->SetText(std::to_string(tierLevel + 1));

    const bool canClaimFree = isPassedTierLevel && !hasClaimedFreePassRewards;
    // Only a claimed reward disables its button. A locked one can still be pressed, so the tier
    // and ownership checks have to be made in the screen's click handlers.
    _btnClaimFreePass->SetInteractable(!hasClaimedFreePassRewards);
    SetShown(_tfmLockingIconFreePass, !isPassedTierLevel);
    SetShown(_tfmHasClaimedIconFreePass, hasClaimedFreePassRewards);
    SetShown(_tfmCanClaimIconFreePass, canClaimFree);

    // The elite side needs both the tier and the pass, so its lock stays on a reached tier until
    // the pass is bought.
    const bool isEliteOpen = isPassedTierLevel && isActivatedElitePass;
    const bool canClaimElite = isEliteOpen && !hasClaimedElitePassRewards;
    _btnClaimElitePass->SetInteractable(!hasClaimedElitePassRewards);
    SetShown(_tfmLockingIconElitePass, !isEliteOpen);
    SetShown(_tfmHasClaimedIconElitePass, hasClaimedElitePassRewards);
    SetShown(_tfmCanClaimIconElitePass, canClaimElite);

    _textAmountFreePass->SetText(std::to_string(amountFreePassRewards));
    _textAmountElitePassPass->SetText(std::to_string(amountElitePassRewards));
    // The pulse follows the same two conditions as the claim icons, so redrawing a row after its
    // claim also stops the animation.
    PerformCollectableAnim(canClaimFree, canClaimElite);
}

engine::Vector3 Zorvan3D_ElitePassTierUI::GetPositionOfButtonClaim(bool isFreePassReward) const {
    return ScreenPointOf((isFreePassReward ? _btnClaimFreePass : _btnClaimElitePass)->Object());
}

void Zorvan3D_ElitePassTierUI::PerformCollectableAnim(bool hasFreeReward, bool hasElitePassReward) {
    Pulse(_btnClaimFreePass, hasFreeReward);
    Pulse(_btnClaimElitePass, hasElitePassReward);
}

// The three drag handlers hand the begin, the moves and the end of one gesture to the list;
// leaving one out would give it an incomplete drag. The scroll view is set in the screen's
// OnCreate, which therefore has to run before the first drag.
void Zorvan3D_ElitePassTierUI::OnBeginDrag(const engine::PointerEvent& event) {
    mScrollViewOfElitePass->OnBeginDrag(event);
}

void Zorvan3D_ElitePassTierUI::OnDrag(const engine::PointerEvent& event) {
    mScrollViewOfElitePass->OnDrag(event);
}

void Zorvan3D_ElitePassTierUI::OnEndDrag(const engine::PointerEvent& event) {
    mScrollViewOfElitePass->OnEndDrag(event);
}

void Zorvan3D_ElitePassUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _elitePassSO, _btnActivate, _imgProgressOfMedal, _textCurrentTierLevel,
                  _textMedalProgressOfCurrentTier, _textRemainingTime, _listTierUI, _scrollListTier,
                  _rtfmProgressingBarHorizontal, _imgProgressingBarVertical);
    fields.Need(_elitePassSO, _btnActivate, _imgProgressOfMedal, _textCurrentTierLevel, _textMedalProgressOfCurrentTier,
                _textRemainingTime, _listTierUI, _scrollListTier, _rtfmProgressingBarHorizontal,
                _imgProgressingBarVertical);
}

// Gives the rows what they can't find themselves: the list to scroll and the handlers for their
// two buttons. Each lambda holds its own copy of the row reference, and the handler asks the row
// for its tier at the time of the click, so the wiring stays right after Setup changes the index.
void Zorvan3D_ElitePassUI::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_btnActivate, this, &Zorvan3D_ElitePassUI::OnActivateElitePass);
    for (const auto& row : _listTierUI) {
        row->mScrollViewOfElitePass = _scrollListTier;
        OnClick(row->_btnClaimElitePass, this, [this, row] { OnClaimElitePassReward(*row); });
        OnClick(row->_btnClaimFreePass, this, [this, row] { OnClaimFreePassReward(*row); });
    }
}

// The main screen is looked up in Setup, so the page has to be set up before it is closed.
void Zorvan3D_ElitePassUI::OnClose() {
    Zorvan3D_BasePopup::OnClose();
    mMainScreenUI->UpdateElitePassButton();
}

// The empty test comes first because GetSpentedMedalToken(0) needs a first tier to ask about. If
// tier 0 takes 10 medals, 9 give -1 and 10 go on to GetTierLevel.
int Zorvan3D_ElitePassUI::ReachedTier(const Zorvan3D_ElitePassSO& pass, int medals) {
    if (pass.GetAmountTierLevels() == 0 || medals < pass.GetSpentedMedalToken(0)) return -1;
    return pass.GetTierLevel(medals);
}

// Brings the whole page up to date with the save. The order matters: the tier and the ownership
// flag come before UpdateText, SetupListTierUI and PerformStartAnimations, which read them as
// fields.
void Zorvan3D_ElitePassUI::Setup() {
    // Looked up hidden or not: the screen needs both, whatever the home screen is showing.
    if (!mChestUI) mChestUI = engine::Find<Zorvan3D_ChestUI>(engine::Inactive::Include);
    if (!mMainScreenUI) mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>(engine::Inactive::Include);
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const int medals = save->GetMedalToken();
    mCurrentTierLevel = ReachedTier(*_elitePassSO, medals);
    // On the last tier there is no next one, so the index stays there and the progress is measured
    // against that tier's own requirement.
    const int next = std::min(mCurrentTierLevel + 1, _elitePassSO->GetAmountTierLevels() - 1);
    const int required = _elitePassSO->GetGetTierInfoBasedOnTierLevel(next).AmountMedalTokensToUnlock();
    // Below the first tier, the progress counts towards it.
    const int spent = mCurrentTierLevel < 0 ? 0 : _elitePassSO->GetSpentedMedalToken(mCurrentTierLevel);
    // Only medals beyond the reached tier's total count. With 45 medals, 30 of them spent on the
    // tiers reached and 20 needed for the next, the text reads "15/20" and the bar fills to 0.75.
    const int progress = medals - spent;
    _textMedalProgressOfCurrentTier->SetText(std::to_string(progress) + "/" + std::to_string(required));
    // A requirement of zero would divide by zero, so the bar then keeps the fill it had.
    if (required > 0) _imgProgressOfMedal->SetFillAmount(static_cast<float>(progress) / static_cast<float>(required));
    mIsActivatedElitePass = save->HasBoughtElitePassIAP();
    _btnActivate->SetInteractable(!mIsActivatedElitePass);
    // The last child of the button is the part that shows the pass as owned, so the button needs
    // at least one child and a new one must not be added after it.
    _btnActivate->Object().Children().back()->SetActive(mIsActivatedElitePass);
    UpdateText();
    SetupListTierUI();
    PerformStartAnimations();
    // Cleared after PerformStartAnimations has read it; clearing it earlier would give the first
    // opening the short climb.
    mIsFirstOpenInCurrentSeason = false;
}

void Zorvan3D_ElitePassUI::UpdateText() {
    // Below the first tier the stored -1 reads "0", and tier index 0 reads "1".
    _textCurrentTierLevel->SetText(std::to_string(mCurrentTierLevel + 1));
    // A time already past comes out negative and is raised to 0 before it reaches the countdown.
    const double remaining = std::max(0.0, Zorvan3D_GameUtils::GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate());
    _textRemainingTime->SetupText(remaining,
                                  {this, [this] {
                                       Zorvan3D_PopupManager::Instance->ShowPopup<Zorvan3D_BuyingElitePassPopup>();
                                       Object().SetActive(false);
                                   }});
}

// The position in the list is the tier index, so the rows must be listed in tier order. At a
// current tier of -1 the test fails for every row and all of them show as locked.
void Zorvan3D_ElitePassUI::SetupListTierUI() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    for (int tier = 0; tier < static_cast<int>(_listTierUI.size()); ++tier) {
        _listTierUI[tier]->Setup(mCurrentTierLevel >= tier, mIsActivatedElitePass, save->HasClaimedFreePassReward(tier),
                                 save->HasClaimedElitePassReward(tier), tier,
                                 _elitePassSO->GetAmountFreePassRewards(tier),
                                 _elitePassSO->GetAmountElitePassPassRewards(tier));
    }
}

// Sets the list and the vertical bar to their starting points, moves the horizontal bar to the
// tier reached and starts the climb. Tweens from an earlier opening are killed before their
// targets are written, otherwise they would go on overwriting the new values.
void Zorvan3D_ElitePassUI::PerformStartAnimations() {
    // The bar is divided into one part more than there are rows, so that the last tier fills it
    // exactly: with 10 rows, tier index 9 gives 11/11.
    const float step = 1.f / static_cast<float>(_listTierUI.size() + 1);
    // Below the first tier the animation treats row 0 as the goal, which keeps the row index and
    // the fill from going negative.
    const int tier = std::max(mCurrentTierLevel, 0);
    float seconds = FIRST_CLIMB_SECONDS;
    engine::KillTweens(_scrollListTier);
    // The climb starts from the foot of the ladder, and a later opening a few rows above the tier reached; each on a
    // whole row, since the very bottom and a fraction of the travel per tier leave the top row cut by the list's edge.
    if (mIsFirstOpenInCurrentSeason) {
        _scrollListTier->SetVerticalPosition(PositionWithTierOnTop(static_cast<int>(_listTierUI.size()) - 1));
    } else {
        _scrollListTier->SetVerticalPosition(PositionWithTierOnTop(tier - ROWS_ABOVE_CURRENT));
        seconds = LATER_CLIMB_SECONDS;
    }
    // Elasticity stays off while the list is moved by code and comes back when the climb's tween
    // completes.
    _scrollListTier->SetElastic(false);
    engine::KillTweens(_imgProgressingBarVertical);
    _imgProgressingBarVertical->SetFillAmount(0.f);
    // With 10 rows and tier index 3 the bar stops at 5/11, about 0.45.
    engine::TweenFill(_imgProgressingBarVertical, step * static_cast<float>(tier + 2), seconds)
        .Delay(BAR_DELAY_SECONDS);
    // The pass may reach a tier beyond the rows on the page; the horizontal bar then stays where
    // it is instead of indexing past the list.
    if (tier < static_cast<int>(_listTierUI.size())) {
        engine::SceneObject& bar = _rtfmProgressingBarHorizontal->Object();
        bar.SetParent(&_listTierUI[tier]->Object());
        bar.SetSiblingIndex(0);  // under the row's rewards, which it marks rather than veils
        // After the change of parent the height is reset to the new row's anchor, while the bar
        // keeps its own horizontal offset.
        _rtfmProgressingBarHorizontal->SetAnchoredPosition({_rtfmProgressingBarHorizontal->AnchoredPosition().x, 0.f});
    }
    // An earlier routine may still be waiting for the pop-in, with no tween yet for KillTweens to
    // find. Unless stopped, it would later start a second tween on the same list.
    mClimb.Stop();
    mClimb = StartRoutine(Climb(PositionWithTierOnTop(RestingTier(tier)), seconds));
}

// The ladder stands still while the page pops in, so that it is first seen as it was set, on a whole row.
engine::Routine Zorvan3D_ElitePassUI::Climb(float position, float seconds) {
    const auto popIn = GetComponent<Zorvan3D_ScaleAnimationUI>();
    // A page without the scale animation has nothing to wait for and climbs at once.
    co_await engine::Until([&] { return !popIn || popIn->IsCompletedForScaleAnimation(); });
    const auto list = _scrollListTier;
    // The completion callback holds its own copy of the list reference, because the tween outlasts
    // this routine, which ends as soon as the tween is started.
    engine::TweenProperty(list, &engine::ScrollView::VerticalPosition, &engine::ScrollView::SetVerticalPosition,
                          position, seconds)
        .OnComplete(this, [list] { list->SetElastic(true); });
}

// The list comes to rest on the first reward waiting to be claimed, so that none lies out of sight above the tier
// reached; with none waiting, on the tier reached.
int Zorvan3D_ElitePassUI::RestingTier(int reached) const {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const int rows = std::min(reached + 1, static_cast<int>(_listTierUI.size()));
    for (int tier = 0; tier < rows; ++tier) {
        const bool elite = mIsActivatedElitePass && !save->HasClaimedElitePassReward(tier);
        if (!save->HasClaimedFreePassReward(tier) || elite) return tier;
    }
    return reached;
}

// The row's top comes to the list's top, where the first row's stands at the start: a fraction of the travel per tier
// would cut the row above it in half on a tall screen, whose list travels less. A row too near the bottom to come up
// there gives way to the lowest one that can, so that the list never stands with a row cut at its top edge.
float Zorvan3D_ElitePassUI::PositionWithTierOnTop(int tier) const {
    const float travel = _scrollListTier->VerticalTravel();
    // A list that fits its view has no travel to divide by, and an empty one has no first row to
    // measure from; both stay at the top.
    if (travel <= 0.f || _listTierUI.empty()) return 1.f;
    const float firstTop = _listTierUI.front()->Object().LocalPosition().y;
    for (int row = std::clamp(tier, 0, static_cast<int>(_listTierUI.size()) - 1); row >= 0; --row) {
        const float fromTop = firstTop - _listTierUI[row]->Object().LocalPosition().y;
        // The clamp takes back what the tolerance let through: a row 600.3 down with a travel of
        // 600 gives exactly 0, not a position below the bottom.
        if (fromTop <= travel + ROW_TOLERANCE) return 1.f - engine::Clamp(fromTop, 0.f, travel) / travel;
    }
    return 1.f;
}

void Zorvan3D_ElitePassUI::OnActivateElitePass() {
    Zorvan3D_PopupManager::Instance->ShowPopup<Zorvan3D_BuyingElitePassPopup>();
}

// A locked row's button still takes clicks, so this is where an unreached tier is turned down,
// silently. The claimed test keeps a reward from being granted again once its claim is saved.
void Zorvan3D_ElitePassUI::OnClaimFreePassReward(Zorvan3D_ElitePassTierUI& row) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (save->HasClaimedFreePassReward(row.TierLevel())) return;
    if (mCurrentTierLevel < row.TierLevel()) return;
    ClaimRewards(true, row, FreeRewards(_elitePassSO->GetGetTierInfoBasedOnTierLevel(row.TierLevel())));
}

// Ownership is tested before the tier, so without the pass a click on any unclaimed elite reward,
// even far above the tier reached, leads to the purchase popup.
void Zorvan3D_ElitePassUI::OnClaimElitePassReward(Zorvan3D_ElitePassTierUI& row) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (save->HasClaimedElitePassReward(row.TierLevel())) return;
    if (!mIsActivatedElitePass) return OnActivateElitePass();
    if (mCurrentTierLevel < row.TierLevel()) return;
    ClaimRewards(false, row, EliteRewards(_elitePassSO->GetGetTierInfoBasedOnTierLevel(row.TierLevel())));
}

// The values are matched to Rewards by position. The two token counts share a type, as do weapons
// and gears, so swapping either pair would still compile and grant the wrong kind. EliteRewards
// follows the same order.
Zorvan3D_ElitePassUI::Rewards Zorvan3D_ElitePassUI::FreeRewards(const TierInfo& tier) {
    return {tier.CurrencyFreePass(),  tier.AmountWeaponTokenFreePass(), tier.AmountGearTokenFreePass(),
            tier.NewWeaponFreePass(), tier.NewGearFreePass(),           tier.NewChestFreePass(),
            tier.NewHeroFreePass()};
}

Zorvan3D_ElitePassUI::Rewards Zorvan3D_ElitePassUI::EliteRewards(const TierInfo& tier) {
    return {tier.CurrencyElitePass(),  tier.AmountWeaponTokenElitePass(), tier.AmountGearTokenElitePass(),
            tier.NewWeaponElitePass(), tier.NewGearElitePass(),           tier.NewChestElitePass(),
            tier.NewHeroElitePass()};
}

// Each kind of reward has its own block, and a track may pass through several. Each block marks
// the claim for itself; marking it twice only writes the same true again.
void Zorvan3D_ElitePassUI::ClaimRewards(bool isFreePassReward, Zorvan3D_ElitePassTierUI& row, const Rewards& rewards) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const engine::Vector3 from = row.GetPositionOfButtonClaim(isFreePassReward);
    // Choosing a token kind can happen well after this call returns, so the row is held by a
    // reference that is tested before use.
    const engine::Ref<Zorvan3D_ElitePassTierUI> rowRef = &row;
    const auto claimed = [this, rowRef, isFreePassReward] {
        if (rowRef) ActionIfClaimedRewardSuccessfully(*rowRef, isFreePassReward);
    };

    // Shared by plain currency, which is paid at once, and tokens, paid from the popup's callback.
    // It captures copies, since by then the locals of this function are gone.
    const auto credit = [from, claimed](Currentcy kind, int amount) {
        Zorvan3D_GameUtils::Credit(kind, amount);
        FlyClaimedCurrency(kind, from, FLIGHT_SECONDS);
        RebuildOwnedLists();
        claimed();
    };
    if (rewards.currency._amountCurrency > 0) credit(rewards.currency._currencyKind, rewards.currency._amountCurrency);
    // Tokens are credited, and the reward counted, only once the player has chosen their kind.
    const auto offerTokens = [&](int amount, bool isWeaponToken) {
        ShowSelectTokenPopup(amount, isWeaponToken, !isWeaponToken,
                             {this, [credit, amount](Currentcy kind) { credit(kind, amount); }});
    };

    if (rewards.weaponTokens > 0) offerTokens(rewards.weaponTokens, true);
    if (rewards.gearTokens > 0) offerTokens(rewards.gearTokens, false);
    if (rewards.weapons.Amount() > 0) {
        const auto weapons =
            Zorvan3D_WeaponManager::Instance->GrantNewWeapons(rewards.weapons.Rarity(), rewards.weapons.Amount());
        RebuildOwnedLists();
        claimed();
        // The reveal gets the address of a local, valid for the length of the call.
        ShowPopupForClaimedRewards(nullptr, &weapons, nullptr);
    }
    if (rewards.gears.Amount() > 0) {
        const auto gears =
            Zorvan3D_GearManager::Instance->GrantNewGears(rewards.gears.Rarity(), rewards.gears.Amount());
        RebuildOwnedLists();
        claimed();
        ShowPopupForClaimedRewards(nullptr, nullptr, &gears);
    }
    if (rewards.chest.Amount() > 0) {
        claimed();
        // One chest, whatever the amount: it opens on the spot.
        mChestUI->OpenChestFromOtherSource(
            Zorvan3D_ChestManager::Instance->GetChestConfiguration(rewards.chest.ChestKind()),
            save->GetCurrentMapIndex());
    }
    if (rewards.hero.Amount() > 0) {
        claimed();
        save->UpdateOwnershipStatusForHero(
            rewards.hero.HeroID(), Zorvan3D_SaveAndLoadDataManager::GetSecurityCompareValueInRuntimeFor_OwnHero());
        // The heroes' page, while it is on show.
        if (const auto heroes = engine::Find<Zorvan3D_HeroesUI>()) heroes->Setup();
        RebuildOwnedLists();
    }
}

// The claim is saved before the row is drawn again, because Setup is given the flags as read back
// from the save. The claimed side then loses its pulse and its button stops taking clicks; the
// other track keeps its state.
void Zorvan3D_ElitePassUI::ActionIfClaimedRewardSuccessfully(Zorvan3D_ElitePassTierUI& row, bool isFreePassReward) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const int tier = row.TierLevel();
    if (isFreePassReward)
        save->UpdateClaimStateOfFreePassTier(tier, true);
    else
        save->UpdateClaimStateOfElitePassTier(tier, true);
    row.Setup(mCurrentTierLevel >= tier, mIsActivatedElitePass, save->HasClaimedFreePassReward(tier),
              save->HasClaimedElitePassReward(tier), tier, _elitePassSO->GetAmountFreePassRewards(tier),
              _elitePassSO->GetAmountElitePassPassRewards(tier));
}

// A null pointer stands for a kind that is not part of this reward; each caller here fills in one
// of the three.
void Zorvan3D_ElitePassUI::ShowPopupForClaimedRewards(const CurrencyBag* currencies,
                                                      const Zorvan3D_ShowingRewardsFromChest::Weapons* weapons,
                                                      const Zorvan3D_ShowingRewardsFromChest::Gears* gears) {
    Zorvan3D_ShowingRewardsFromChest::Reveal(currencies, weapons, gears);
}

// offerTokens passes opposite values for the two flags, so one popup offers either weapon tokens
// or gear tokens, never both.
void Zorvan3D_ElitePassUI::ShowSelectTokenPopup(int amount, bool isShowWeaponToken, bool isShowGearToken,
                                                engine::Callback<Currentcy> action) {
    Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_SelectTokenPopup>()->Setup(
        amount, isShowWeaponToken, isShowGearToken, std::move(action));
}

}  // namespace Zorvan3D::inline UI
