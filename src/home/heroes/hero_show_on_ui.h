#pragma once

#include "core/game_consts.h"
#include "engine/animation/clip_events.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"

namespace engine {
class Animator;
class Camera;
class ClipOverrides;
class Material;
class MeshRenderer;
class RectTransform;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_WeaponConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

class Zorvan3D_HeroesUI;

// A hero's model as the interface shows it: locked, unlocked or unselected, holding the weapon in hand in the pose of
// the moment, turning under a finger and springing back, and playing its unlock show. A short tap on it opens the
// hero's upgrade view.
//
// Holding a weapon gives its animator that weapon's clip set; holding none, or playing the unlock show, gives it the
// clip set of empty hands.
class Zorvan3D_HeroShowOnUI : public engine::Component,
                              public engine::ClipEventHandler,
                              public engine::PressHandler,
                              public engine::DragHandler {
public:
    static constexpr const char* TRIGGER_SHOW_OFF = "show_off_unlock";
    static constexpr float TAP_SLACK = 25.f;  // pixels sideways that a tap may wander
    static constexpr float SPRING_BACK_SECONDS = 1.f;

    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override;

    void ChangeToUnlockMaterial(bool isUnlock);
    void ChangeToUnselectMaterial();
    void SetupEquippedWeapon(engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations);
    void SetupLocalTransformForWeapon(WeaponShowOffAnimationState weaponShowOffAnimationState);
    void ShowOffGear() { SetupLocalTransformForWeapon(WeaponShowOffAnimationState::ShowOffGear); }
    void StartPlayAnimationUnlockHero();
    void SetupEnableForSwichHeroOnInventory(bool isEnable) { mIsEnableForSwichHeroOnInventory = isEnable; }
    bool IsEnableForSwichHeroOnInventory() const { return mIsEnableForSwichHeroOnInventory; }
    void SetEnableCamera(bool isEnable);

    void MouseDown();
    void MouseUp();
    void MouseDrag();
    void OnCheckStartTouchPosition();
    void OnShowDetailHero();

    void StartForIdleAnim_AnimationEvent() { SetupLocalTransformForWeapon(WeaponShowOffAnimationState::Idle); }
    void ChangeMaterialToUnlockHero_AnimationEvent() { ChangeToUnlockMaterial(true); }
    void LastFrameForUnlockAnim_AnimationEvent();

    engine::Ref<engine::SceneObject> EquippedWeapon() const { return mEquippedWeapon; }
    WeaponKind EquippedWeaponKind() const { return mEquippedWeaponKind; }

private:
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    void OnDrag(const engine::PointerEvent&) override { MouseDrag(); }
    void SetMaterial(engine::Ref<engine::Material> material);

    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Ref<engine::Material> _unlockedMaterial;
    engine::Ref<engine::Material> _lockedMaterial;
    engine::Ref<engine::Material> _unlockedHeroMaterial;
    engine::Ref<engine::Material> _unselectedHeroInInventoryMaterial;
    engine::Ref<engine::Animator> _agentAnimator;
    engine::Ref<engine::Camera> _cameraToViewMySeft;
    engine::Ref<engine::SceneObject> _handEquippedTfm;
    engine::Ref<engine::SceneObject> _tfmContainOnlyPistol;
    engine::Ref<engine::ClipOverrides> _defaultAnimatorWhenHeroNotHoldWeapon;
    float _draggingSpeed = 50.f;  // degrees a unit of the pointer's sideways axis

    engine::Ref<engine::SceneObject> mEquippedWeapon;
    WeaponKind mEquippedWeaponKind = WeaponKind::SMG;
    engine::Vector3 mOriginalLocalRotation;
    engine::Vector3 mStartTouchOfHero;
    bool mIsEnableForSwichHeroOnInventory = true;
};

// The touch area over the rendered hero image of the inventory page. While pressed it widens far beyond the image, so
// that a drag which leaves the hero keeps turning him.
class Zorvan3D_RendererHeroRotateUI : public engine::Component,
                                      public engine::PressHandler,
                                      public engine::DragHandler {
private:
    void OnFirstFrame() override;
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    void OnDrag(const engine::PointerEvent&) override;

    engine::Ref<Zorvan3D_HeroesUI> mHeroesUI;
    engine::Ref<engine::RectTransform> mRect;
    bool mIsPointerDown = false;
};

}  // namespace Zorvan3D::inline UI
