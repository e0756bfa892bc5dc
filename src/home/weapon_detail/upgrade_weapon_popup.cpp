/*
 * Confirms a rank-up or a limit break and plays its success. The setup methods fill the view and
 * keep the levels and weapon ID, because the animation needs them again later. A press goes to
 * OnConfirm, which starts the success clip if the costs are covered and then runs the registered
 * action. The clip calls back into PlayAnimation, which updates the marks and starts the routine
 * that closes the popup. One flag, mIsUpgradeCompleted, blocks further presses from the start of
 * the clip until the popup is enabled again.
 */
#include "home/weapon_detail/upgrade_weapon_popup.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "home/inventory/weapon_ranking_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/weapon_detail/attribute_bonus_weapon_ui.h"
#include "home/weapon_detail/weapon_detail_popup_ui.h"

namespace Zorvan3D::inline UI {

namespace {

// The new mark or star pops in so.
constexpr float MARK_SCALE = 1.2f;
constexpr float MARK_GROW_SECONDS = 0.4f;
constexpr float MARK_SETTLE_SECONDS = 0.2f;
constexpr float FRAME_START_SCALE = 0.3f;
constexpr float FRAME_GROW_SECONDS = 0.4f;

void TurnModelCamera(bool isOn) {
    engine::Find<Zorvan3D_MainScreenUI>()->TurnOnOrTurnOffCameraViewModelUI(isOn);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_UpgradeWeaponPopup);

void Zorvan3D_UpgradeWeaponPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _isRankUp, _upgradeButtonUI, _frameGun, _iconGun, _attributeWeaponDetailUI, _tfmAttribute,
                  _tfmPopup, _rankingWeaponUI, _starWeaponUI, _animator, _processUpgradeBar, _upgradePS);
    fields.Need(_upgradeButtonUI, _frameGun, _iconGun, _attributeWeaponDetailUI, _tfmAttribute, _tfmPopup,
                _rankingWeaponUI, _starWeaponUI, _animator, _processUpgradeBar, _upgradePS);
}

// Silent, and without an entry on the back key's stack: the back key closes the detail popup beneath, whose close takes
// this one with it.
void Zorvan3D_UpgradeWeaponPopup::OnEnable() {
    mIsUpgradeCompleted = false;
    _animator->SetEnabled(true);
    _animator->Play(NON_UPGRADE_WEAPON_ANIMATION);
}

// An amount of zero or less leaves the cost rows as they were, but both sprites are still set.
void Zorvan3D_UpgradeWeaponPopup::SetupUpgradeUI(const std::vector<std::string>& symbols,
                                                 const std::vector<std::string>& amounts,
                                                 const std::vector<bool>& isEnough, int amount,
                                                 engine::Ref<engine::Sprite> frame, engine::Ref<engine::Sprite> icon) {
    _upgradeButtonUI->SetupUpgradeButton(symbols, amounts, isEnough, amount);
    _frameGun->SetSprite(frame);
    _iconGun->SetSprite(icon);
}

void Zorvan3D_UpgradeWeaponPopup::SetupRankUpAndLimitBreak(int maximumRankUp, int currentRankUp, int maximumLimitBreak,
                                                           int currentLimitBreak) {
    mMaximumRankUp = maximumRankUp;
    mCurrentRankUp = currentRankUp;
    mMaximumLimitBreak = maximumLimitBreak;
    mCurrentLimiBreak = currentLimitBreak;
    _rankingWeaponUI->SetupWeaponRanking(maximumRankUp, currentRankUp);
    _starWeaponUI->SetupWeaponRanking(maximumLimitBreak, currentLimitBreak);
}

void Zorvan3D_UpgradeWeaponPopup::SetupAttributeUI(int amountOfAttribute, const std::string& weaponID,
                                                   bool isNextRankUp, bool isNextLimitBreak) {
    mAmountOfAttribute = amountOfAttribute;
    mIdGun = weaponID;
    mIsNextRankUp = isNextRankUp;
    mIsNextLimitBreak = isNextLimitBreak;
    // Both heights grow by the same amount for each row, so the popup keeps pace with its list.
    // Three attributes give 3 * 105.5 = 316.5, so the list is 346.5 high and the popup 922.95.
    const float rows = PADDING_ATTRIBUTE * static_cast<float>(amountOfAttribute);
    _tfmAttribute->SetSize({_tfmAttribute->Size().x, rows + DEFAULT_SIZE_ATTRIBUTE});
    _tfmPopup->SetSize({_tfmPopup->Size().x, rows + DEFAULT_SIZE_UPGRADE_WEAPON_POPUP});
    // PlayAnimation repeats this call with the values stored above and true as the last argument.
    _attributeWeaponDetailUI->Setup(weaponID, isNextRankUp, isNextLimitBreak, false);
}

// One wrapper stands for the action on the button, so that removing the action takes the wrapper with it.
void Zorvan3D_UpgradeWeaponPopup::RegisterConfirmAction(engine::Callback<> action) {
    // Registering again replaces the action. Without the removal the button would hold two
    // wrappers and one press would reach OnConfirm twice. It must also come before the move,
    // because it clears mConfirmAction.
    RemoveConfirmAction();
    mConfirmAction = std::move(action);
    mConfirmWrapper = _upgradeButtonUI->RegisterListenerUpgradeButton(this, &Zorvan3D_UpgradeWeaponPopup::OnConfirm);
}

void Zorvan3D_UpgradeWeaponPopup::RemoveConfirmAction() {
    // The token is empty when nothing was registered or when the object has no button.
    if (mConfirmWrapper) _upgradeButtonUI->RemoveListenerUpgradeButton(*mConfirmWrapper);
    mConfirmWrapper.reset();
    mConfirmAction = nullptr;
}

// A press while the success plays neither restarts it nor buys the step a second time.
void Zorvan3D_UpgradeWeaponPopup::OnConfirm() {
    if (mIsUpgradeCompleted) return;
    const auto detail = engine::Find<Zorvan3D_WeaponDetailPopupUI>();
    // Only the animation depends on the costs; the action runs either way, so a press that cannot
    // be paid still reaches it and leaves the button usable. The check comes before the action
    // because paying may change its answer.
    if (detail && detail->IsEnoughResourcesForUpgrade()) ShowAnimationWhenUpgradeCompleted();
    mConfirmAction();
}

void Zorvan3D_UpgradeWeaponPopup::ShowAnimationWhenUpgradeCompleted() {
    if (mIsUpgradeCompleted) return;
    mIsUpgradeCompleted = true;
    _animator->SetEnabled(true);
    _animator->Play(UPGRADE_WEAPON_ANIMATION);
}

void Zorvan3D_UpgradeWeaponPopup::PlayAnimation() {
    const auto marks = _isRankUp ? _rankingWeaponUI : _starWeaponUI;
    const int earned = _isRankUp ? mCurrentRankUp : mCurrentLimiBreak;
    marks->ChangeStateRanking(earned, MARK_SCALE, MARK_GROW_SECONDS, MARK_SETTLE_SECONDS);
    // The particles are moved to the mark that has just changed before they play, so the burst
    // appears on it.
    _upgradePS->Object().SetPosition(marks->GetPositionRanking(earned));
    _upgradePS->Play();
    _attributeWeaponDetailUI->Setup(mIdGun, mIsNextRankUp, mIsNextLimitBreak, true);
    if (!_isRankUp) {
        _rankingWeaponUI->ShowFrameRanking(mCurrentLimiBreak, FRAME_START_SCALE, FRAME_GROW_SECONDS);
        // The stored count is treated as the one before this step. With a maximum of 4 and 3 limit
        // breaks held, 4 == 3 + 1, so this step is the last and the ranks are hidden.
        if (mMaximumLimitBreak == mCurrentLimiBreak + 1) _rankingWeaponUI->HideRanking();
    }
    StartRoutine(CloseAfterSuccess());
}

// The marks of the finished stage empty one after another, the last first.
void Zorvan3D_UpgradeWeaponPopup::HideRankUp() {
    // A rank-up finishes no stage, so the event does nothing there.
    if (_isRankUp) return;
    _rankingWeaponUI->HideCurrentRankingAndAddNewRanking(mCurrentRankUp - 1, 0.6f, 0.4f, 0.2f, 0.1f);
}

engine::Routine Zorvan3D_UpgradeWeaponPopup::CloseAfterSuccess() {
    // Nothing waits after this delay, so the remaining steps run in the same resumption, even
    // though the object is switched off before OnClose.
    co_await engine::Seconds(CLOSING_DELAY);
    _processUpgradeBar->SetFillAmount(1.f);
    TurnModelCamera(true);
    Object().SetActive(false);
    OnClose();
}

// Reached from the closing routine and also from the detail popup's OnClose, which calls it
// whether or not this popup is open. It must therefore work on a popup that was never shown.
void Zorvan3D_UpgradeWeaponPopup::OnClose() {
    TurnModelCamera(true);
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
