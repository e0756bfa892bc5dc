/*
 * Ties the hero to the engine: it declares the fields and clip events, finds the components beside
 * it, and sets the order of work in a physics step and at the end of a frame. The step decides on
 * targets, movement and attacks, then leaves a flag for the frame to bring the cursor up to date.
 * The outline is shared by two independent askers, whose wishes are kept in two flags and combined
 * whenever either changes. When the hero goes, the slot in use is handed to the game manager.
 */
#include "match/hero/base_hero.h"

#include <utility>

#include "core/config/heroes/hero_configurations.h"
#include "core/flow/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "match/effects/decor/outline_custom.h"
#include "match/effects/decor/world_space_canvas_overlay_ui.h"
#include "match/flow/base_health.h"
#include "match/flow/gameplay_manager.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_BaseHero);

void Zorvan3D_BaseHero::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _heroConfigurations, _listBoneNeedToAimFollowTarget, _healthBar, _healthCanvasOverlayUI,
                  _tfmPosToCastARay, _tfmDirectionSymbol, _tfmContainWeapons, _prefabForTeleportEffectWhenStartGameplay,
                  _bodyAnimator, _psImmortalEffect, _layerMaskForStaticMap, _rotateSpeedWhenMovement,
                  _rotateSpeedWhenAttack, _colorForOverBullet, _colorForNotOverBullet);
    // The layer mask, the turning speeds and the colours are not listed as needed; the speeds and
    // colours have defaults in the class.
    fields.Need(_heroConfigurations, _listBoneNeedToAimFollowTarget, _healthBar, _healthCanvasOverlayUI,
                _tfmPosToCastARay, _tfmDirectionSymbol, _tfmContainWeapons, _prefabForTeleportEffectWhenStartGameplay,
                _bodyAnimator, _psImmortalEffect);
}

void Zorvan3D_BaseHero::Check(const engine::Report& report) const {
    report.Require(_heroConfigurations && _healthBar && _tfmDirectionSymbol && _tfmContainWeapons && _bodyAnimator &&
                       _psImmortalEffect,
                   "a hero needs a configuration, a bar, a direction symbol, a weapon holder, a body animator and an "
                   "effect for its immortality");
    RequireBeside<engine::Animator, engine::Rigidbody, engine::CapsuleCollider>(
        report, "a hero needs an Animator, a Rigidbody and a CapsuleCollider beside it");
}

void Zorvan3D_BaseHero::DescribeClipEvents(engine::ClipEvents& events) {
    ENGINE_CLIP_EVENT(events, StartToRunAttackAnimation_AnimationEvent);
    ENGINE_CLIP_EVENT(events, Attack_AnimationEvent);
    ENGINE_CLIP_EVENT(events, LastFrameOfAttack_AnimationEvent);
}

// Relies on the configuration being set, which Check demands of every hero.
engine::Ref<Zorvan3D_HeroABConfigurations> Zorvan3D_BaseHero::HeroABConfigurations() const {
    return _heroConfigurations->HeroABConfigurations();
}

// The state alone is not enough: while the animator is switched off the answer is no, even if the
// state is still Idle.
bool Zorvan3D_BaseHero::IsAllowedGaggetCollectLootItems() const {
    return mCurrentAnimationType != State::None && mCurrentAnimationType != State::Attack && mAnimator->IsEnabled();
}

void Zorvan3D_BaseHero::ControlActivateForHealthCanvasOverlayUI(bool isTurnOn) {
    _healthCanvasOverlayUI->SetEnabled(isTurnOn);
}

void Zorvan3D_BaseHero::SetEnableForOutlineOfRenderer(bool isEnable) {
    // The wish is stored before it is combined, and even if there is no outline component, so that
    // SetIsCoveredByBoss can apply it again later.
    mIsOutlineAsked = isEnable;
    if (const auto outline = GetComponent<Zorvan3D_OutlineCustom>()) outline->SetEnabled(isEnable || mIsCoveredByBoss);
}

// Passes the stored wish back in so that only the boss's part changes. If a tent has asked for the
// outline and a boss then moves away, the result is true or false, and the outline stays on.
void Zorvan3D_BaseHero::SetIsCoveredByBoss(bool isCovered) {
    mIsCoveredByBoss = isCovered;
    SetEnableForOutlineOfRenderer(mIsOutlineAsked);
}

void Zorvan3D_BaseHero::OnCreate() {
    if (const auto model = Object().GetComponentInChildren<engine::MeshRenderer>()) {
        // Without a mesh the height stays 0, and the body and head positions both fall on the
        // hero's own position.
        mHeroHeight = model->WorldBounds().Size().y;
    }
    mAnimator = GetComponent<engine::Animator>();
    mRigidbody = GetComponent<engine::Rigidbody>();
    mCapsuleCollider = GetComponent<engine::CapsuleCollider>();
    // Taken before the joystick moves the symbol, since this authored place stands for a full
    // push.
    mLocalPosOfDirectionSymbol = _tfmDirectionSymbol->LocalPosition();
    SetEnableForOutlineOfRenderer(false);
}

// A dead hero, or one in an area that is not ready, does nothing here. Getting out of walls and
// handling effects come before the stun check, so they go on during a stun, and a stun that starts
// or ends in the handler counts in this same step. A stunned hero gets no further: no targeting,
// moving, jumping or attacking, and no request to refresh the cursor.
void Zorvan3D_BaseHero::OnPhysicsStep() {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    if (mIsDeath || !hub->IsReadyToPlay()) return;
    StepOutOfWalls();
    HandleAdverceEffectBeforeMovingAndAttacking();
    if (mIsStunning) return;
    FindTargetAndAttackIfFound();
    Move();
    CheckToJump();
    CheckForContinuesAttack();
    mIsCursorStale = true;
}

void Zorvan3D_BaseHero::OnAfterFrame() {
    // The cursor follows the lock once a frame, after the steps that the frame held, rather than a frame after each.
    if (std::exchange(mIsCursorStale, false)) CheckForShowOrHideCursolSymbol();
    // Both conditions are needed: an aiming flag that is still up does not turn him once he has
    // left the attack state.
    if (mCurrentAnimationType == State::Attack && mIsAimingTarget) AimTarget();
    // The bar faces the camera square on. The hero's turn is left out: what the designers handed over here was a
    // component of his rotation as a quaternion, below one degree whatever his heading, so it never showed.
    _healthBar->UpdateRotationHealthBar(0.f);
}

void Zorvan3D_BaseHero::OnDestroy() {
    // The area's managers may have gone before the hero when the area is left.
    if (const auto game = Zorvan3D_GameManager::Instance) game->SetLoadoutOfUsingWeapon(mLoadoutButtonOfUsingWeapon);
}

}  // namespace Zorvan3D::inline Entity
