#pragma once

#include <vector>

#include "engine/animation/clip_overrides.h"
#include "engine/base/enumeration.h"
#include "engine/base/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/widgets/touch_on_image_to_rotate_model_ui.h"

namespace Zorvan3D::inline UI {

// A weapon model shown in a popup: it turns slowly by itself, a finger on the clear image over it turns it, and it
// springs back to rest when let go. It turns in real time for popups shown while a match is frozen.
class Zorvan3D_WeaponModelShowOnWeaponDetailPopup : public engine::Component {
public:
    ENGINE_NESTED_ENUM(RotationSpace, Self, World);

    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _rotationSpace, _ratationSpeed, _draggingSpeed);
    }

    // Listens to the image once, however often it is bound.
    void SetTouchOnImageToRotateModelUI(engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> touchImage);
    void SetUnscaleTime(bool isUnscaled);
    // Three fast turns about the vertical, over so many real seconds.
    void ChangeRotationSpeed(float duration);
    void OnTouchOnWeaponModel(Zorvan3D_TouchOnImageToRotateModelUI::TouchState state);

    bool IsTouching() const { return mIsTouching; }

private:
    static constexpr float SPRING_BACK_SECONDS = 1.f;
    static constexpr float CELEBRATION_DEGREES = 1080.f;
    static constexpr float FRAMES_PER_SECOND = 60.f;  // the idle spin is authored per frame at this rate

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnSpringBackDone() { mIsTouching = false; }

    RotationSpace _rotationSpace = RotationSpace::Self;
    engine::Vector3 _ratationSpeed;  // degrees a frame
    float _draggingSpeed = 5.f;      // degrees for each unit of pointer movement

    engine::Vector3 mOriginalLocalRotation;
    bool mIsTouching = false;
    bool mIsUsedUnscaleTime = false;
    engine::Tween mSpinTween;
    engine::Tween mSecondSpinTween;  // never set, but completed with the first
    std::vector<engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI>> mListTouchEvents;
};

ENGINE_ENUM(WeaponShowOffAnimationState, BeganShowOff, Idle, ShowOffGear);

// Where the hero holds this weapon in each pose of the inventory's show-off.
class Zorvan3D_WeaponShowOffOnInventoryUI : public engine::Component {
public:
    struct SetupAnimationForShowOffWeaponOnIntentoryUI {
        void Describe(engine::Fields& fields) {
            ENGINE_FIELDS(fields, _weaponShowOffAnimationState, _localPosition, _localEulerAngles);
        }

        UI::WeaponShowOffAnimationState WeaponShowOffAnimationState() const { return _weaponShowOffAnimationState; }
        engine::Vector3 LocalPosition() const { return _localPosition; }
        engine::Vector3 LocalEulerAngles() const { return _localEulerAngles; }

        UI::WeaponShowOffAnimationState _weaponShowOffAnimationState = UI::WeaponShowOffAnimationState::Idle;
        engine::Vector3 _localPosition;
        engine::Vector3 _localEulerAngles;
    };

    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _animatorOverrideControler, _listSetupAnimations);
        // Without its kind's clips the hero would hold the weapon in empty hands.
        fields.Need(_animatorOverrideControler);
    }

    engine::Ref<engine::ClipOverrides> AnimatorOverrideControler() const { return _animatorOverrideControler; }
    const std::vector<SetupAnimationForShowOffWeaponOnIntentoryUI>& ListSetupAnimations() const {
        return _listSetupAnimations;
    }

private:
    engine::Ref<engine::ClipOverrides> _animatorOverrideControler;
    std::vector<SetupAnimationForShowOffWeaponOnIntentoryUI> _listSetupAnimations;
};

}  // namespace Zorvan3D::inline UI
