/*
 * Dresses and turns a hero's model and passes taps on to the screen that opens the upgrade view.
 * Weapon set-up makes a new weapon object in the hand, then applies the pose and clip set of a
 * show-off state. The unlock show is started by code, while clip events change the material and
 * end it. A press stores the touch, a drag rotates, and a release returns to the rotation kept on
 * the first frame and judges the tap. The second component forwards these gestures from a touch
 * area to Zorvan3D_HeroesUI.
 */
#include "home/heroes/hero_show_on_ui.h"

#include "core/config/weapons/weapon_configurations.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "home/heroes/heroes_ui.h"
#include "home/inventory/inventory_ui.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_HeroShowOnUI);
ENGINE_REGISTER(Zorvan3D_RendererHeroRotateUI);

void Zorvan3D_HeroShowOnUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _renderer, _unlockedMaterial, _lockedMaterial, _unlockedHeroMaterial,
                  _unselectedHeroInInventoryMaterial, _agentAnimator, _cameraToViewMySeft, _handEquippedTfm,
                  _tfmContainOnlyPistol, _defaultAnimatorWhenHeroNotHoldWeapon, _draggingSpeed);
    // The camera and the dragging speed are left out: the speed has a default, and a model may go
    // without a camera of its own.
    fields.Need(_renderer, _unlockedMaterial, _lockedMaterial, _unlockedHeroMaterial,
                _unselectedHeroInInventoryMaterial, _agentAnimator, _handEquippedTfm, _tfmContainOnlyPistol,
                _defaultAnimatorWhenHeroNotHoldWeapon);
}

void Zorvan3D_HeroShowOnUI::DescribeClipEvents(engine::ClipEvents& events) {
    ENGINE_CLIP_EVENT(events, StartForIdleAnim_AnimationEvent);
    ENGINE_CLIP_EVENT(events, ChangeMaterialToUnlockHero_AnimationEvent);
    ENGINE_CLIP_EVENT(events, LastFrameForUnlockAnim_AnimationEvent);
}

void Zorvan3D_HeroShowOnUI::OnFirstFrame() {
    // MouseUp always springs back to this rotation, so one set by other code after the first frame
    // is lost at the next release.
    mOriginalLocalRotation = Object().LocalEulerAngles();
}

void Zorvan3D_HeroShowOnUI::OnDisable() {
    // Completed rather than left halfway, so a model hidden during its spring back stands at rest
    // when it is shown again.
    engine::CompleteTweens(&Object());
}

void Zorvan3D_HeroShowOnUI::SetMaterial(engine::Ref<engine::Material> material) {
    _renderer->SetSharedMaterial(material);
}

void Zorvan3D_HeroShowOnUI::ChangeToUnlockMaterial(bool isUnlock) {
    SetMaterial(isUnlock ? _unlockedMaterial : _lockedMaterial);
}

void Zorvan3D_HeroShowOnUI::ChangeToUnselectMaterial() {
    SetMaterial(_unselectedHeroInInventoryMaterial);
}

void Zorvan3D_HeroShowOnUI::SetupEquippedWeapon(engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations) {
    // The old weapon goes even if the same one is set again. With null the hand stays empty, but
    // mEquippedWeaponKind keeps its last value, so read it only while EquippedWeapon() is set.
    if (mEquippedWeapon) mEquippedWeapon->Destroy();
    mEquippedWeapon = nullptr;
    if (!weaponConfigurations) {
        _agentAnimator->SetOverrides(_defaultAnimatorWhenHeroNotHoldWeapon);
        return;
    }
    mEquippedWeapon = engine::Instantiate(weaponConfigurations->PrefabOfThisWeaponIsUsedForShowOffOnInventoryUI(),
                                          {.parent = _handEquippedTfm});
    mEquippedWeaponKind = weaponConfigurations->WeaponKind();
    // The holder must change before the pose is applied, because the pose's position and angles
    // are relative to the parent.
    if (mEquippedWeaponKind == WeaponKind::Pistol) mEquippedWeapon->SetParent(_tfmContainOnlyPistol);
    SetupLocalTransformForWeapon(WeaponShowOffAnimationState::BeganShowOff);
}

void Zorvan3D_HeroShowOnUI::SetupLocalTransformForWeapon(WeaponShowOffAnimationState weaponShowOffAnimationState) {
    // The animator receives only two states: Idle is sent as BeganShowOff, though the pose search
    // below still looks for Idle.
    const bool isGear = weaponShowOffAnimationState == WeaponShowOffAnimationState::ShowOffGear;
    _agentAnimator->SetInteger(engine::Animator::STATE_PARAMETER,
                               static_cast<int>(isGear ? WeaponShowOffAnimationState::ShowOffGear
                                                       : WeaponShowOffAnimationState::BeganShowOff));
    if (!mEquippedWeapon) return;
    const auto showOff = mEquippedWeapon->GetComponent<Zorvan3D_WeaponShowOffOnInventoryUI>();
    if (!showOff) return;  // a model without poses keeps the placement it was made with
    // The first pose of the wanted state wins; if none matches, the weapon stays where it was.
    for (const auto& pose : showOff->ListSetupAnimations()) {
        if (pose.WeaponShowOffAnimationState() != weaponShowOffAnimationState) continue;
        mEquippedWeapon->SetLocalPosition(pose.LocalPosition());
        mEquippedWeapon->SetLocalEulerAngles(pose.LocalEulerAngles());
        break;
    }
    // Runs with or without a matching pose. After the unlock show has put in the clips of empty
    // hands, the idle clip event comes through here and gives the weapon's clips back.
    _agentAnimator->SetOverrides(showOff->AnimatorOverrideControler());
}

// The show turns and lifts the body as it likes, so the body's own place is left to it until its last frame.
void Zorvan3D_HeroShowOnUI::StartPlayAnimationUnlockHero() {
    SetMaterial(_unlockedHeroMaterial);
    _agentAnimator->SetOverrides(_defaultAnimatorWhenHeroNotHoldWeapon);
    _agentAnimator->SetApplyRootMotion(false);
    _agentAnimator->SetTrigger(TRIGGER_SHOW_OFF);
}

void Zorvan3D_HeroShowOnUI::LastFrameForUnlockAnim_AnimationEvent() {
    _agentAnimator->SetApplyRootMotion(true);
}

void Zorvan3D_HeroShowOnUI::SetEnableCamera(bool isEnable) {
    SetShown(_cameraToViewMySeft, isEnable);
}

void Zorvan3D_HeroShowOnUI::MouseDown() {
    // Ends a running spring back first, otherwise the tween and the drag would both write the
    // rotation.
    engine::CompleteTweens(&Object());
    OnCheckStartTouchPosition();
}

void Zorvan3D_HeroShowOnUI::MouseDrag() {
    // Moving right turns the model negatively about y: an axis value of 0.2 at speed 50 gives -10
    // degrees.
    Object().Rotate(engine::Vector3(0.f, -1.f, 0.f) * (engine::Input::PointerAxis().x * _draggingSpeed));
}

// The end of a press: a turn springs back, and a tap that stayed put opens the upgrade view.
void Zorvan3D_HeroShowOnUI::MouseUp() {
    engine::TweenLocalRotation(&Object(), mOriginalLocalRotation, SPRING_BACK_SECONDS);
    OnShowDetailHero();
}

void Zorvan3D_HeroShowOnUI::OnCheckStartTouchPosition() {
    if (const auto touch = engine::Input::FirstTouch()) mStartTouchOfHero = {touch->position, 0.f};
}

void Zorvan3D_HeroShowOnUI::OnShowDetailHero() {
    if (!mIsEnableForSwichHeroOnInventory) return;
    const auto touch = engine::Input::FirstTouch();
    // Only sideways travel counts: from x 100, a release at 120 is a tap and one at 130 is not.
    // With no touch reported the distance is not tested and the release counts as a tap.
    if (touch && std::abs(touch->position.x - mStartTouchOfHero.x) > TAP_SLACK) return;
    if (const auto inventory = engine::Find<Zorvan3D_InventoryUI>()) {
        inventory->OnShowDetailHero();
    } else if (const auto heroes = engine::Find<Zorvan3D_HeroesUI>()) {
        heroes->OnPointerDown_ShowUpgradeHeroUI();
    }
}

void Zorvan3D_HeroShowOnUI::OnPointerDown(const engine::PointerEvent&) {
    MouseDown();
}

void Zorvan3D_HeroShowOnUI::OnPointerUp(const engine::PointerEvent&) {
    MouseUp();
}

// The touch area lies on the inventory page beside the hero screen, which is found whenever the page shows.
void Zorvan3D_RendererHeroRotateUI::OnFirstFrame() {
    mHeroesUI = engine::Find<Zorvan3D_HeroesUI>();
    mRect = GetComponent<engine::RectTransform>();
}

void Zorvan3D_RendererHeroRotateUI::OnPointerDown(const engine::PointerEvent&) {
    // Ten times the resting width at an unchanged height, so the extra room is sideways only.
    constexpr engine::Vector2 WIDENED{3250.f, 325.f};
    mRect->SetSize(WIDENED);
    mIsPointerDown = true;
    mHeroesUI->MouseDown();
}

void Zorvan3D_RendererHeroRotateUI::OnPointerUp(const engine::PointerEvent&) {
    // Must match the size the area has in the scene, or the first release would leave it at a
    // different size.
    constexpr engine::Vector2 RESTING{325.f, 325.f};
    mRect->SetSize(RESTING);
    mIsPointerDown = false;
    mHeroesUI->MouseUp();
}

void Zorvan3D_RendererHeroRotateUI::OnDrag(const engine::PointerEvent&) {
    // Drags outside a press and its release are ignored.
    if (mIsPointerDown) mHeroesUI->MouseDrag();
}

}  // namespace Zorvan3D::inline UI
