/*
 * Runs the settings screen: four press-and-release switches, a scrolling credits panel and a
 * button that restores purchases. The first frame loads the stored flags, draws the switches and
 * only then attaches the listeners. A press shrinks and dims a switch; its release flips the flag,
 * stores it, applies it where something must follow, redraws the switches and animates the
 * graphics back. The credits have a state of their own, which ShowCredits alone changes and
 * OnFrame reads to decide whether to scroll.
 */
#include "ui/settings/setting_popup.h"

#include "core/flow/backbutton_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/vibration.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "services/purchases/iap_manager.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/close_ui_if_click_outside_ui.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_SettingPopup);

namespace {

using Popup = Zorvan3D_SettingPopup;
using Save = Zorvan3D_SaveAndLoadDataManager;
using Parts = std::initializer_list<engine::Ref<engine::SceneObject>>;

constexpr float CREDITS_SPEED = 200.f;  // canvas units a real second
constexpr float RESTORE_ANSWER_FONT_SIZE = 36.f;

// The flag is changed in place before it is stored, so the caller can apply the new value straight
// after this returns. The setter is passed as a member pointer, which lets the four switches share
// one path to the save.
void Flip(bool& isOn, void (Save::*store)(bool)) {
    isOn = !isOn;
    std::invoke(store, *Save::Instance, isOn);
}

Zorvan3D_SoundManager& Sounds() {
    return *Zorvan3D_SoundManager::Instance;
}

void Click() {
    Sounds().Play2DEffectSound(Sounds()._audioClipForYesButtonClick);
}

// The two groups are always set to opposite states, so a switch cannot show its on and off parts
// together.
void ShowSwitch(bool isOn, Parts whileOn, Parts whileOff) {
    for (const auto& part : whileOn) SetShown(part, isOn);
    for (const auto& part : whileOff) SetShown(part, !isOn);
}

}  // namespace

// Static, so the shared flag can be read from the save without an instance of the popup.
void Zorvan3D_SettingPopup::UpdateJoystickState() {
    IsJoystickOn = Save::Instance->GetJoystickSettings();
}

void Zorvan3D_SettingPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _bgmEventTrigger, _bgmOnTfm, _bgmOffTfm, _iconBGMOnTfm, _iconBGMOffTfm,
                  _bgmImageNeedToRunAnimation, _bgmTextNeedToRunAnimation);
    ENGINE_FIELDS(fields, _sfxEventTrigger, _sfxOnTfm, _sfxOffTfm, _iconSFXOnTfm, _iconSFXOffTfm,
                  _sfxImageNeedToRunAnimation, _sfxTextNeedToRunAnimation);
    ENGINE_FIELDS(fields, _hapticEventTrigger, _hapticOnTfm, _hapticOffTfm, _iconHapticOnTfm, _iconHapticOffTfm,
                  _hapticImageNeedToRunAnimation, _hapticTextNeedToRunAnimation);
    ENGINE_FIELDS(fields, _joystickEventTrigger, _joystickOnTfm, _joystickOffTfm, _iconJoystickOnTfm,
                  _iconJoystickOffTfm, _joystickImageNeedToRunAnimation, _joystickTextNeedToRunAnimation);
    ENGINE_FIELDS(fields, _animationDurations, _isUseScaleAnimation, _scaleRatio, _isUseFadeAnimation, _fadeRatio,
                  _restorePurchaseBtn, _creditBtn, _exitCredit, _creditTfm, _contentCreditTfm, _endCreditMovementTfm);
    // The animation's numbers and flags are not listed as needed: they have defaults in the
    // header, whereas the references do not.
    fields.Need(_bgmEventTrigger, _bgmOnTfm, _bgmOffTfm, _iconBGMOnTfm, _iconBGMOffTfm, _bgmImageNeedToRunAnimation,
                _bgmTextNeedToRunAnimation, _sfxEventTrigger, _sfxOnTfm, _sfxOffTfm, _iconSFXOnTfm, _iconSFXOffTfm,
                _sfxImageNeedToRunAnimation, _sfxTextNeedToRunAnimation, _hapticEventTrigger, _hapticOnTfm,
                _hapticOffTfm, _iconHapticOnTfm, _iconHapticOffTfm, _hapticImageNeedToRunAnimation,
                _hapticTextNeedToRunAnimation, _joystickEventTrigger, _joystickOnTfm, _joystickOffTfm,
                _iconJoystickOnTfm, _iconJoystickOffTfm, _joystickImageNeedToRunAnimation,
                _joystickTextNeedToRunAnimation, _restorePurchaseBtn, _creditBtn, _exitCredit, _creditTfm,
                _contentCreditTfm, _endCreditMovementTfm);
}

// Loading comes first, so that a press cannot flip a flag that has yet to be read from the save.
void Zorvan3D_SettingPopup::OnFirstFrame() {
    TryToGetAndLoadDataFromSaveAndLoadDataManager();
    RegisterListener();
}

void Zorvan3D_SettingPopup::TryToGetAndLoadDataFromSaveAndLoadDataManager() {
    const auto save = Save::Instance;
    mIsBGMOn = save->GetBGMSettings();
    mIsSFXOn = save->GetSFXSettings();
    // Sets the popup's own flag and the one shared with the vibration code together, so both start
    // from the saved value.
    Zorvan3D_Vibration::IsUsingVibration = mIsHapticOn = save->GetHapticSettings();
    UpdateJoystickState();
    UpdateSwitchesUI();
}

void Zorvan3D_SettingPopup::RegisterListener() {
    OnClick(_restorePurchaseBtn, this, &Popup::OnRestorePurchase);
    OnClick(_creditBtn, this, &Popup::OnCredit);
    OnClick(_exitCredit, this, &Popup::OnExitCredit);
    // The sound switches come back to the brightness they had, the other two to full.
    WireSwitch(_bgmEventTrigger, _bgmImageNeedToRunAnimation, _bgmTextNeedToRunAnimation, &Popup::OnClickBGM, true);
    WireSwitch(_sfxEventTrigger, _sfxImageNeedToRunAnimation, _sfxTextNeedToRunAnimation, &Popup::OnClickSFX, true);
    WireSwitch(_hapticEventTrigger, _hapticImageNeedToRunAnimation, _hapticTextNeedToRunAnimation,
               &Popup::OnClickHaptic, false);
    WireSwitch(_joystickEventTrigger, _joystickImageNeedToRunAnimation, _joystickTextNeedToRunAnimation,
               &Popup::OnClickJoystick, false);
}

void Zorvan3D_SettingPopup::WireSwitch(Trigger trigger, Graphics images, const Graphics& texts, void (Popup::*toggle)(),
                                       bool isFadeBackByRatio) {
    // Images and texts are animated alike, so they are joined in one list. The parameter is a
    // copy, which leaves the member's list as it was, and each handler below captures a copy of
    // its own.
    images.insert(images.end(), texts.begin(), texts.end());
    trigger->On(engine::PointerEventKind::Down).Add(this, [this, images](const auto&) {
        AnimatePress(images, true, false);
    });
    // The flag flips on release, not on press. It has to flip before the redraw, which reads the
    // flags, and the way back is animated last, on the parts as they now stand.
    trigger->On(engine::PointerEventKind::Up).Add(this, [this, images, toggle, isFadeBackByRatio](const auto&) {
        (this->*toggle)();
        UpdateSwitchesUI();
        AnimatePress(images, false, isFadeBackByRatio);
    });
}

void Zorvan3D_SettingPopup::AnimatePress(const Graphics& graphics, bool isDown, bool isFadeBackByRatio) const {
    for (const auto& graphic : graphics) {
        // Running tweens are brought to their end before the brightness is read. On a quick tap
        // the release would otherwise start from a half-faded value, and dividing that by the
        // ratio would give a wrong brightness.
        engine::CompleteTweens(graphic);
        engine::CompleteTweens(graphic->Object());
        // The pressed size is worked out from the popup's own scale, not the graphic's: with the
        // popup at 1 and a ratio of 0.8 the graphic shrinks to 0.8. A release goes back to 1.
        const engine::Vector3 scale = isDown ? _scaleRatio * Object().LocalScale() : engine::Vector3(1.f);
        // Dividing undoes the press: a graphic at 0.8 goes to 0.8 * 0.5 = 0.4 when pressed and
        // returns to 0.4 / 0.5 = 0.8. Without the ratio it would end at 1 whatever it began with.
        const float released = isFadeBackByRatio ? graphic->Alpha() / _fadeRatio : 1.f;
        const float alpha = isDown ? graphic->Alpha() * _fadeRatio : released;
        if (_isUseScaleAnimation) engine::TweenScale(graphic->Object(), scale, _animationDurations).RealTime();
        if (_isUseFadeAnimation) engine::TweenAlpha(graphic, alpha, _animationDurations).RealTime();
    }
}

void Zorvan3D_SettingPopup::OnClickBGM() {
    Flip(mIsBGMOn, &Save::UpdateBGMSetting);
    Sounds().SetBackgroundSoundScale(mIsBGMOn ? 1.f : 0.f);
}

void Zorvan3D_SettingPopup::OnClickSFX() {
    Flip(mIsSFXOn, &Save::UpdateSFXSetting);
    // The scale is set before the click is played, so the click is already subject to the new
    // setting.
    Sounds().SetEffectSoundScale(mIsSFXOn ? 1.f : 0.f);
    Click();
}

void Zorvan3D_SettingPopup::OnClickHaptic() {
    Flip(mIsHapticOn, &Save::UpdateHapticSetting);
    Zorvan3D_Vibration::IsUsingVibration = mIsHapticOn;
    Click();
}

void Zorvan3D_SettingPopup::OnClickJoystick() {
    // Flips the shared static itself, so there is no member copy to keep in step with it.
    Flip(IsJoystickOn, &Save::UpdateJoystickSettings);
    Click();
}

// Redraws all four switches from their flags, whichever one was flipped, so it can be called after
// any change.
void Zorvan3D_SettingPopup::UpdateSwitchesUI() {
    ShowSwitch(mIsBGMOn, {_bgmOnTfm, _iconBGMOnTfm}, {_bgmOffTfm, _iconBGMOffTfm});
    ShowSwitch(mIsSFXOn, {_sfxOnTfm, _iconSFXOnTfm}, {_sfxOffTfm, _iconSFXOffTfm});
    ShowSwitch(mIsHapticOn, {_hapticOnTfm, _iconHapticOnTfm}, {_hapticOffTfm, _iconHapticOffTfm});
    // To the player this one is the fixed joystick, so it reads the other way round.
    ShowSwitch(!IsJoystickOn, {_joystickOnTfm, _iconJoystickOnTfm}, {_joystickOffTfm, _iconJoystickOffTfm});
}

// The credits cover the whole popup and keep an entry of their own on the back key's stack while they show: without
// it the back key ran the popup's entry and took the settings away with the credits.
void Zorvan3D_SettingPopup::ShowCredits(bool isShown) {
    // Built the same way on opening and closing, because the entry is dropped by the name it was
    // pushed under.
    const std::string entry = std::string(Class().name) + _creditTfm->Name();
    // Credits that are already open push no second entry, so one closing matches one opening.
    if (isShown && !mIsOpenCredit) {
        Zorvan3D_BackbuttonManager::Instance->PushAction({entry, {this, &Popup::OnExitCredit}});
    } else if (!isShown) {
        Zorvan3D_BackbuttonManager::DropUIFromStack(entry);
    }
    mIsOpenCredit = isShown;
    SetShown(_creditTfm, isShown);
    // While the credits show, a touch outside the popup's collider must not close the settings
    // beneath them.
    GetComponent<Zorvan3D_CloseUIIfClickOutsideUI>()->SetEnabled(!isShown);
    // Put back to the start on opening and on closing, so each showing begins at the top; only the
    // height changes.
    _contentCreditTfm->SetAnchoredPosition({_contentCreditTfm->AnchoredPosition().x, 0.f});
}

// A finger on the screen holds the credits still.
void Zorvan3D_SettingPopup::OnFrame() {
    const auto touch = engine::Input::FirstTouch();
    if (!mIsOpenCredit || (touch && !touch->IsOver())) return;
    engine::Vector2 place = _contentCreditTfm->AnchoredPosition();
    // Real time keeps the credits moving while game time stands still. A frame of 0.02 seconds
    // moves them 200 * 0.02 = 4 units.
    place.y += CREDITS_SPEED * engine::Time::RealDelta();
    // The height of the end mark closes the loop: with the mark at 1000 units, one round takes 5
    // seconds.
    if (place.y >= _endCreditMovementTfm->AnchoredPosition().y) place.y = 0.f;
    _contentCreditTfm->SetAnchoredPosition(place);
}

// The store only logs how a restore went, so the button answers the player itself. A payment that an earlier run did
// not grant reaches its screen by itself once the store has started, so with the store up there is nothing left over.
// The answer rises from the middle of the button row: a notice that long, raised from the button, would stand against
// the screen's edge.
void Zorvan3D_SettingPopup::OnRestorePurchase() {
    Zorvan3D_IAPManager::Instance->RestorePurchases();
    const bool isReachable = engine::AppStore::IsInitialized();
    const engine::Vector3 point = ScreenPointOf(*_restorePurchaseBtn->Object().Parent());
    Zorvan3D_WarningPopup::Show(
        isReachable ? "Your purchases are all restored" : "The store cannot be reached. Try again later", point,
        RESTORE_ANSWER_FONT_SIZE);
}

}  // namespace Zorvan3D::inline UI
