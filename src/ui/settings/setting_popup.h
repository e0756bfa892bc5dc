/*
 * Declares the settings popup, whose switches share one mechanism: a trigger, parts shown while on
 * or off, and graphics animated by a press. WireSwitch ties these to a toggle method, and
 * UpdateSwitchesUI redraws the parts from the flags. Three flags belong to the instance, while the
 * joystick's is static and can be read without the popup.
 */
#pragma once

#include "ui/popups/base_popup.h"

namespace engine {
class EventTrigger;
class Graphic;
class RectTransform;
}  // namespace engine

namespace Zorvan3D::inline UI {

// The player's four switches, each stored and applied as it is flipped, and the credits.
class Zorvan3D_SettingPopup : public Zorvan3D_BasePopup {
public:
    // Whether the joystick's base follows a finger that leaves it.
    static inline bool IsJoystickOn = false;
    static void UpdateJoystickState();

    void Describe(engine::Fields& fields) override;

private:
    using Part = engine::Ref<engine::SceneObject>;
    using Trigger = engine::Ref<engine::EventTrigger>;
    using Graphics = std::vector<engine::Ref<engine::Graphic>>;

    void OnFirstFrame() override;
    void OnFrame() override;

    void TryToGetAndLoadDataFromSaveAndLoadDataManager();
    void RegisterListener();
    // The last argument chooses how the graphics brighten on release: true divides by the fade
    // ratio, false goes to full.
    void WireSwitch(Trigger trigger, Graphics images, const Graphics& texts, void (Zorvan3D_SettingPopup::*toggle)(),
                    bool isFadeBackByRatio);
    void AnimatePress(const Graphics& graphics, bool isDown, bool isFadeBackByRatio) const;

    void OnClickBGM();
    void OnClickSFX();
    void OnClickHaptic();
    void OnClickJoystick();
    void UpdateSwitchesUI();

    void OnCredit() { ShowCredits(true); }
    void OnExitCredit() { ShowCredits(false); }
    // The one place that changes mIsOpenCredit, so the back-key entry, the panel and the
    // outside-touch check change together with it.
    void ShowCredits(bool isShown);
    void OnRestorePurchase();

    Trigger _bgmEventTrigger, _sfxEventTrigger, _hapticEventTrigger, _joystickEventTrigger;
    Part _bgmOnTfm, _bgmOffTfm, _iconBGMOnTfm, _iconBGMOffTfm;
    Part _sfxOnTfm, _sfxOffTfm, _iconSFXOnTfm, _iconSFXOffTfm;
    Part _hapticOnTfm, _hapticOffTfm, _iconHapticOnTfm, _iconHapticOffTfm;
    Part _joystickOnTfm, _joystickOffTfm, _iconJoystickOnTfm, _iconJoystickOffTfm;
    Graphics _bgmImageNeedToRunAnimation, _bgmTextNeedToRunAnimation;
    Graphics _sfxImageNeedToRunAnimation, _sfxTextNeedToRunAnimation;
    Graphics _hapticImageNeedToRunAnimation, _hapticTextNeedToRunAnimation;
    Graphics _joystickImageNeedToRunAnimation, _joystickTextNeedToRunAnimation;

    float _animationDurations = 0.2f;  // real seconds
    bool _isUseScaleAnimation = true;
    // Multiplied by the popup's scale to give the pressed size.
    engine::Vector3 _scaleRatio{0.8f};
    bool _isUseFadeAnimation = true;
    // Must stay above zero, since a release may divide by it to recover the earlier brightness.
    float _fadeRatio = 0.5f;

    engine::Ref<engine::Button> _restorePurchaseBtn;
    engine::Ref<engine::Button> _creditBtn;
    engine::Ref<engine::Button> _exitCredit;
    Part _creditTfm;
    engine::Ref<engine::RectTransform> _contentCreditTfm;
    engine::Ref<engine::RectTransform> _endCreditMovementTfm;  // the height at which the credits start again

    bool mIsBGMOn = false;
    bool mIsSFXOn = false;
    bool mIsHapticOn = false;
    // Lets OnFrame scroll, and keeps a repeated opening from adding a second back-key entry.
    bool mIsOpenCredit = false;
};

}  // namespace Zorvan3D::inline UI
