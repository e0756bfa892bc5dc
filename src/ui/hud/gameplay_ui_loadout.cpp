// The weapons' buttons, their ammunition, and the offer of the trial weapon.

#include "core/config/weapons/weapon_configurations.h"
#include "core/config/weapons/weapon_frame_configurations.h"
#include "core/flow/game_manager.h"
#include "core/utils/lookup.h"
#include "core/utils/particles.h"
#include "core/utils/texts.h"
#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "home/trial/buying_trial_weapon.h"
#include "match/flow/gameplay_manager.h"
#include "ui/hud/gameplay_ui.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/cooldown_symbol_ui.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

using Hud = Zorvan3D_GameplayUI;

// The weapon buttons' slide and the large bar's change of fill both take this long.
constexpr float MOVE_SECONDS = 0.25f;
constexpr float RECOLOR_SECONDS = 1.f;
constexpr float TRIAL_FLIGHT_SECONDS = 1.5f;

// An animator starts afresh with its object.
void Replay(engine::Ref<engine::SceneObject> animation, bool isShown) {
    // Hiding comes first even for an object that is already shown, since showing it again would
    // otherwise restart nothing. With isShown false, both calls leave it hidden.
    SetShown(animation, false);
    SetShown(animation, isShown);
}

}  // namespace

void Zorvan3D_GameplayUI::SwitchingWeaponButton::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _loadoutForSwitchUsingWeapon, _buttonWeapon, _rtfmThisWeaponButton, _originalAnchoPosition,
                  _anchoPositionWhenUsing, _imgWeaponIcon, _imgWeaponFrame, _imgSelectedButton, _cooldownSymbolUI,
                  _imgRemainingAMMOs, _tfmFrameRemainingBullet, _textRemainingAMMOs, _tfmLockedIcon,
                  _imgBorderOfLockedIcon, _animLockWeaponSlot, _animUnlockWeaponSlot);
}

// Names the references that the handlers below use without a test. The selection mark, the small
// bar's frame, the lock pictures and the two lock animations are left out, as this file only hands
// them to SetShown or Replay.
bool Zorvan3D_GameplayUI::SwitchingWeaponButton::IsComplete() const {
    return _buttonWeapon && _buttonWeapon->GetComponent<engine::EventTrigger>() && _rtfmThisWeaponButton &&
           _imgWeaponIcon && _imgWeaponFrame && _cooldownSymbolUI && _imgRemainingAMMOs && _textRemainingAMMOs;
}

// The hero decides what a press and a hold mean.
void Zorvan3D_GameplayUI::RegisterLoadoutListeners() {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    for (const SwitchingWeaponButton& button : _listWeapons) {
        // Copied out of the entry because the listeners capture it by value and run long after
        // this loop has ended.
        const LoadoutButton slot = button._loadoutForSwitchUsingWeapon;
        const auto trigger = button._buttonWeapon->GetComponent<engine::EventTrigger>();
        trigger->On(engine::PointerEventKind::Down).Add(hub, [hub, slot](const engine::PointerEvent&) {
            // The switch comes before the hold, so by the time the hold is reported the hub has
            // already been asked to change to this slot.
            hub->ChangeUsingWeapon(slot);
            hub->ControlHoldLoadoutButton(slot, true);
        });
        // Letting go ends only the hold; the weapon chosen by the press stays in use.
        trigger->On(engine::PointerEventKind::Up).Add(hub, [hub, slot](const engine::PointerEvent&) {
            hub->ControlHoldLoadoutButton(slot, false);
        });
    }
    hub->OnShowCooldownSymbol.Add(this, &Hud::ShowSymbolForReloadAMMO);
    hub->OnUpdateLoadoutButtonIcon.Add(this, &Hud::UpdateLoadoutButtonIcon);
    hub->OnShowAnimationForLoadoutButtonWhenChangeUsingWeapon.Add(
        this, &Hud::ShowAnimationForWeaponButtonWhenUsingWeaponHasChanged);
    hub->OnUpdateRemainingAMMO.Add(this, &Hud::UpdateRemainingAMMOs);
    hub->OnUpdateProgressReloadWeapon.Add(this, &Hud::UpdateProgressReloadWeapon);
    hub->OnControlShowOrHideForLockedIcon.Add(this, &Hud::ControlShowOrHideForLockedIcon);
}

// The callers in this file test the result for null, so an event for a slot that has no button
// here is passed over.
const Zorvan3D_GameplayUI::SwitchingWeaponButton* Zorvan3D_GameplayUI::ButtonOf(LoadoutButton slot) const {
    return FindBy(_listWeapons, &SwitchingWeaponButton::_loadoutForSwitchUsingWeapon, slot);
}

void Zorvan3D_GameplayUI::UpdateLoadoutButtonIcon(LoadoutButton slot, Icon icon, int star) {
    const SwitchingWeaponButton* button = ButtonOf(slot);
    if (!button) return;
    // A null icon stands for an empty slot: the icon and the small bar go, and the frame turns to
    // the empty sprite whatever the star. UpdateRemainingAMMOs later reads whether this icon is
    // active to tell a filled slot from an empty one, so the icon must stay hidden while the slot
    // is empty.
    SetShown(button->_imgWeaponIcon, static_cast<bool>(icon));
    SetShown(button->_tfmFrameRemainingBullet, static_cast<bool>(icon));
    button->_imgWeaponIcon->SetSprite(icon);
    button->_imgWeaponFrame->SetSprite(icon ? _weaponFrameConfiguration->GetFrameWeapon(star)
                                            : _spriteEmptyWeaponFrame);
}

void Zorvan3D_GameplayUI::ShowAnimationForWeaponButtonWhenUsingWeaponHasChanged(LoadoutButton slot) {
    // Goes over the whole list, so the button used before slides back without having to be
    // remembered. A slot that matches no entry sends them all back to their original places.
    for (const SwitchingWeaponButton& button : _listWeapons) {
        const bool isInUse = button._loadoutForSwitchUsingWeapon == slot;
        const engine::Vector2 place = isInUse ? button._anchoPositionWhenUsing : button._originalAnchoPosition;
        engine::TweenAnchoredPosition(button._rtfmThisWeaponButton, place, MOVE_SECONDS).Ease(engine::Easing::OutBack);
        SetShown(button._imgSelectedButton, isInUse);
        SetShown(button._textRemainingAMMOs, isInUse);
    }
}

void Zorvan3D_GameplayUI::ShowSymbolForReloadAMMO(LoadoutButton slot, float seconds) {
    const SwitchingWeaponButton* button = ButtonOf(slot);
    if (!button) return;
    const auto symbol = button->_cooldownSymbolUI;
    // Serves both ends of a cooldown: called at once when it is cut short, or handed to the symbol
    // as its callback. It captures the icon itself, not the pointer to the list entry, as it may
    // run after this method has returned.
    const auto restoreIcon = [this, icon = button->_imgWeaponIcon] {
        icon->SetColor(_colorEndedCooldownStateForWeaponButton);
    };
    // Zero is the order to stop now: the symbol goes and the icon gets its ended colour back
    // without waiting for the callback.
    if (seconds == 0.f) {
        SetShown(symbol, false);
        restoreIcon();
    } else if (!symbol->Object().IsActive()) {
        // Reached only while the symbol is inactive, so a call during a running cooldown changes
        // nothing. If 3 seconds are under way and a call brings 2, the first cooldown runs on.
        SetShown(symbol, true);
        button->_imgWeaponIcon->SetColor(_colorInprocessingCooldownStateForWeaponButton);
        symbol->ShowCooldownSymbol(seconds, {this, restoreIcon});
    }
}

void Zorvan3D_GameplayUI::ControlShowOrHideForLockedIcon(LoadoutButton slot, bool isLock) {
    const SwitchingWeaponButton* button = ButtonOf(slot);
    if (!button) return;
    SetShown(button->_tfmLockedIcon, isLock);
    SetShown(button->_imgBorderOfLockedIcon, isLock);
    // One of the two animations plays and the other is hidden. Each call replays its animation
    // from the start, even when the lock state is the same as before.
    Replay(button->_animLockWeaponSlot, isLock);
    Replay(button->_animUnlockWeaponSlot, !isLock);
}

engine::Color Zorvan3D_GameplayUI::ColorOfAMMO(float fill) const {
    // Both comparisons are strict, so a fill equal to a threshold takes the lower colour. With
    // thresholds of 0.6 and 0.3, a fill of 0.7 gives the maximum colour, 0.6 the medium one and
    // 0.3 the low one.
    if (fill > _valueBlendMaximumToMedium) return _colorBulletMaximumState;
    return fill > _valueBlendMediumToLow ? _colorBulletMediumState : _colorBulletLowState;
}

// The weapon in use has the large bar, and each of the others a small one.
void Zorvan3D_GameplayUI::UpdateRemainingAMMOs(LoadoutButton slot, int remaining, int maximum, bool isOnUseWeapon,
                                               bool isReloadCompleted) {
    // A weapon without a magazine reads as empty, where the plain ratio would be no number at all.
    const float fill = maximum > 0 ? static_cast<float>(remaining) / static_cast<float>(maximum) : 0.f;
    // Say slot A reports 12 of 30 while in use: its small bar is filled to 0.4 but hidden, its
    // text reads "12/30", and the other slots that hold a weapon show their small bars. Had A not
    // been in use, its own small bar would show and the other buttons would be left as they are.
    for (const SwitchingWeaponButton& button : _listWeapons) {
        const bool isItsOwn = button._loadoutForSwitchUsingWeapon == slot;
        if (isItsOwn) {
            button._imgRemainingAMMOs->SetFillAmount(fill);
            button._imgRemainingAMMOs->SetColor(ColorOfAMMO(fill));
            SetShown(button._tfmFrameRemainingBullet, !isOnUseWeapon);
        } else if (isOnUseWeapon && button._imgWeaponIcon->Object().IsActive()) {
            SetShown(button._tfmFrameRemainingBullet, true);
        }
        if (isItsOwn && isOnUseWeapon) {
            // During a reload the count gives way to a dash.
            button._textRemainingAMMOs->SetText(isReloadCompleted ? engine::Format("{}/{}", remaining, maximum) : "-");
        }
    }
    // What follows is the large bar, which belongs to the weapon in use; a report for another slot
    // must not touch it.
    if (!isOnUseWeapon) return;
    // The reload bar starts out full and keeps that fill until UpdateProgressReloadWeapon sets
    // another.
    if (!isReloadCompleted) _reloadBulletsBulletsFillEffect->SetFillAmount(1.f);
    SetShown(_reloadBulletsBulletsFillEffect, !isReloadCompleted);
    SetShown(_remainingBullets, isReloadCompleted);
    // Reports can come faster than the tweens last. Without this, an older tween would go on
    // pulling the bar towards a fill or colour that is out of date.
    engine::KillTweens(_remainingBullets);
    engine::TweenColor(_remainingBullets, ColorOfAMMO(fill), RECOLOR_SECONDS).Ease(engine::Easing::OutBack);
    engine::TweenFill(_remainingBullets, fill, MOVE_SECONDS).Ease(engine::Easing::OutBack);
}

void Zorvan3D_GameplayUI::UpdateProgressReloadWeapon(float progress) {
    // Swaps the bars on every call, so progress shows even if no report of an unfinished reload
    // came first. The swap back is left to UpdateRemainingAMMOs, when it is told that the reload
    // is completed.
    SetShown(_remainingBullets, false);
    SetShown(_reloadBulletsBulletsFillEffect, true);
    _reloadBulletsBulletsFillEffect->SetFillAmount(progress);
}

// Puts the trial weapon and its price on the offer's button. False when there is no such weapon.
bool Zorvan3D_GameplayUI::DescribeTrialWeapon() {
    using namespace Zorvan3D_GameUtils;
    const auto game = Zorvan3D_GameManager::Instance;
    // Tested before anything is written, so on failure the button keeps the picture and price it
    // had.
    if (!IsValidForWeaponInfo(game->TrialWeaponInfo())) return false;
    _trialWeaponIcon->SetSprite(game->TrialWeaponInfo().WeaponConfiguration()->SpriteForWeaponIcon());
    _textAmountRubyToBuy->SetText("<sprite=1> " + GetValueShowInUI(game->GetAmountRubyToBuyTrialWeapon()));
    return true;
}

// A spark flies from the slot that the weapon has left to the button that offers it.
void Zorvan3D_GameplayUI::ShowButtonToBuyTrialWeapon(LoadoutButton slot) {
    const SwitchingWeaponButton* button = ButtonOf(slot);
    if (!button) return;

    engine::SceneObject& spark = _effectToShowButtonBuyTrialWeapon->Object();
    spark.SetActive(true);
    // Placed on the slot before the effect is replayed, so that it starts there and not where its
    // last flight ended.
    spark.SetPosition(button->_buttonWeapon->Object().Position());
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_effectToShowButtonBuyTrialWeapon);
    engine::TweenPosition(spark, _buttonShowTrialWeaponToBuy->Object().Position(), TRIAL_FLIGHT_SECONDS)
        .OnComplete(this, [this] {
            // The weapon is looked up on arrival, 1.5 seconds after the start, not when the spark
            // sets off. If there is none by then, the button is hidden and the flag is false; the
            // spark is put away either way.
            mIsOfferingTrialWeapon = DescribeTrialWeapon();
            SetShown(_buttonShowTrialWeaponToBuy, mIsOfferingTrialWeapon);
            SetShown(_effectToShowButtonBuyTrialWeapon, false);
        });
}

void Zorvan3D_GameplayUI::OnShowBuyingTrialWeapon() {
    // Refreshes the button's picture and price as well as testing that there is still a weapon to
    // offer.
    if (!DescribeTrialWeapon()) return;
    // Null while it shows already.
    if (const auto offer = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_BuyingTrialWeapon>())
        offer->Setup();
}

}  // namespace Zorvan3D::inline UI
