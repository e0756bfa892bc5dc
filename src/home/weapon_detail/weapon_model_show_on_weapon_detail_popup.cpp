/*
 * Turns a weapon model by itself each frame until a drag takes over, then eases it back to the
 * pose it had on its first frame. Touch events from the bound images drive mIsTouching: a drag
 * sets it, and the end of the spring back clears it, so the idle turn stays off in between. The
 * images must be bound through SetTouchOnImageToRotateModelUI before they can turn the model.
 */
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"

#include <algorithm>

#include "core/utils/particles.h"
#include "engine/base/rotation.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WeaponModelShowOnWeaponDetailPopup);
ENGINE_REGISTER(Zorvan3D_WeaponShowOffOnInventoryUI);

void Zorvan3D_WeaponModelShowOnWeaponDetailPopup::OnFirstFrame() {
    mIsTouching = false;
    mOriginalLocalRotation = Object().LocalEulerAngles();
}

void Zorvan3D_WeaponModelShowOnWeaponDetailPopup::OnFrame() {
    if (mIsTouching) return;
    // In scaled time the turn follows the frame's length: at 30 frames a second it is 60 / 30 = 2
    // authored frames' worth.
    const float frames = mIsUsedUnscaleTime ? 1.f : FRAMES_PER_SECOND * engine::Time::SmoothDelta();
    const engine::Vector3 turn = _ratationSpeed * frames;
    if (_rotationSpace == RotationSpace::Self) {
        Object().Rotate(turn);
    } else {
        // The turn multiplied on the left goes about the world's axes, whatever way the model
        // faces.
        Object().SetRotation(engine::FromEuler(turn) * Object().Rotation());
    }
}

void Zorvan3D_WeaponModelShowOnWeaponDetailPopup::SetTouchOnImageToRotateModelUI(
    engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> touchImage) {
    // A second subscription to one image would apply each drag twice.
    if (!touchImage || std::ranges::find(mListTouchEvents, touchImage) != mListTouchEvents.end()) return;
    mListTouchEvents.push_back(touchImage);
    touchImage->OnTouch.Add(this, &Zorvan3D_WeaponModelShowOnWeaponDetailPopup::OnTouchOnWeaponModel);
}

void Zorvan3D_WeaponModelShowOnWeaponDetailPopup::SetUnscaleTime(bool isUnscaled) {
    mIsUsedUnscaleTime = isUnscaled;
    Zorvan3D_GameUtils::SetUnscaleTimeForAllChildParticleSystems(&Object(), isUnscaled);
}

void Zorvan3D_WeaponModelShowOnWeaponDetailPopup::OnTouchOnWeaponModel(
    Zorvan3D_TouchOnImageToRotateModelUI::TouchState state) {
    using TouchState = Zorvan3D_TouchOnImageToRotateModelUI::TouchState;
    switch (state) {
        case TouchState::Drag: {
            mIsTouching = true;
            const engine::Vector2 axis = engine::Input::PointerAxis();
            // With the default speed of 5, a pointer movement of 2 turns the model 10 degrees.
            const engine::Quaternion yaw = engine::AngleAxis(axis.x * _draggingSpeed, {0.f, -1.f, 0.f});
            const engine::Quaternion pitch = engine::AngleAxis(axis.y * _draggingSpeed, {1.f, 0.f, 0.f});
            Object().SetRotation(pitch * yaw * Object().Rotation());
            break;
        }
        case TouchState::Up:
            // mIsTouching is cleared when this tween completes, not here, so the idle turn does
            // not pull against the spring back after a drag.
            engine::TweenLocalRotation(Object(), mOriginalLocalRotation, SPRING_BACK_SECONDS)
                .RealTime(mIsUsedUnscaleTime)
                .OnComplete(this, &Zorvan3D_WeaponModelShowOnWeaponDetailPopup::OnSpringBackDone);
            break;
        case TouchState::Down:
            engine::CompleteTweens(Object());
            break;
    }
}

void Zorvan3D_WeaponModelShowOnWeaponDetailPopup::ChangeRotationSpeed(float duration) {
    if (mSpinTween.IsRunning()) mSpinTween.Complete();
    if (mSecondSpinTween.IsRunning()) mSecondSpinTween.Complete();
    mSpinTween = engine::TweenSpin(Object(), {0.f, -CELEBRATION_DEGREES, 0.f}, duration)
                     .RealTime()
                     .Ease(engine::Easing::OutSine);
}

}  // namespace Zorvan3D::inline UI
