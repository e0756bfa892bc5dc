/*
 * Runs a wave of shots from the events of the attack clip. The aim event pauses the clip and
 * starts a timer, which keeps mIsAllowToContinueAttack false until the aim is done; the attack
 * event then fires, and the reload event lets the next wave aim again. Subclasses change the shot
 * through GetTargetPosition and SpawnBullets, while Fire decides between a direct hit and a pooled
 * bullet.
 */
#include "enemies/ranged/ranger_enemy.h"

#include "core/utils/aiming.h"
#include "core/utils/units.h"
#include "enemies/base/line_of_sight.h"
#include "engine/scene/time.h"
#include "match/hero/base_hero.h"
#include "match/projectiles/normal_bullet.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

constexpr int MAX_POOLED = 1000;
constexpr float POINT_BLANK_RANGE = 15.f;
constexpr float MAX_BONE_ROLL = 300.f;
constexpr float LEVEL_SHOT_HEIGHT = 4.5f;  // it bends only towards a hero this much higher or lower

}  // namespace

ENGINE_REGISTER(Zorvan3D_RangerEnemy);

void Zorvan3D_RangerEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_BaseEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _templateBullet, _templateShootEffect, _listBoneNeedToAimFollowTarget, _tfmAim, _tfmPosShoot,
                  _tfmPosEffectForShoot, _amountInitBullets, _existDurationForShootEffect,
                  _movementSpeedOfBullet_CellsInSecond);
    // _tfmAim is left out because AimTarget can do without it.
    fields.Need(_templateBullet, _templateShootEffect, _listBoneNeedToAimFollowTarget, _tfmPosShoot,
                _tfmPosEffectForShoot);
}

void Zorvan3D_RangerEnemy::DescribeClipEvents(engine::ClipEvents& events) {
    Zorvan3D_BaseEnemy::DescribeClipEvents(events);
    ENGINE_CLIP_EVENT(events, FrameForAIMState_AnimationEvent);
}

void Zorvan3D_RangerEnemy::OnFirstFrame() {
    Zorvan3D_BaseEnemy::OnFirstFrame();
    Zorvan3D_ObjectPooling::Init(_templateBullet, _amountInitBullets, mListBullets);
    Zorvan3D_ObjectPooling::Init(_templateShootEffect, _amountInitBullets, mListShootEffects);
}

void Zorvan3D_RangerEnemy::OnAfterFrame() {
    if (mCurrentState == State::Attack) AimTarget();
    Zorvan3D_BaseEnemy::OnAfterFrame();
}

void Zorvan3D_RangerEnemy::AimTarget() {
    const engine::Vector3 target = mHero->GetBodyPosition();
    if (std::abs(target.y - GetBodyPosition().y) < LEVEL_SHOT_HEIGHT) return;
    const auto frame = _tfmAim ? _tfmAim : &Object();
    const engine::Vector3 direction = GetTargetPositionToAim(frame, target) - frame->Position();
    // The frame's forward is read again for each bone, so a bone that carries the frame leaves
    // less of the turn to the next. With 40 degrees to go and a weight of 0.5, a bone is given a
    // turn of 20.
    for (const auto& [bone, weight] : _listBoneNeedToAimFollowTarget) {
        const auto turn = engine::Slerp(engine::IDENTITY, engine::FromToRotation(frame->Forward(), direction), weight);
        const float roll = engine::ToEuler(turn * bone->Rotation()).z;
        // Just the roll is written, and the bone keeps its other two angles. A roll of 300 degrees
        // or more is dropped, and the bone stays in its pose.
        if (roll < MAX_BONE_ROLL) bone->SetEulerAngles(engine::WithZ(bone->EulerAngles(), roll));
    }
}

void Zorvan3D_RangerEnemy::CheckForContinuesAttack() {
    Zorvan3D_BaseEnemy::CheckForContinuesAttack();
    // Comes after the base so that it can only withdraw the permission: 1 second into a 2 second
    // aim the answer is no, whatever the base decided.
    if (engine::Time::Now() - mBeganTimeToAIM < mAIMDurations) mIsAllowToContinueAttack = false;
}

void Zorvan3D_RangerEnemy::CheckInvisiblingStateOfHero() {
    if (mIsAimming && IsHeroInvisible()) mIsAimming = false;
    Zorvan3D_BaseEnemy::CheckInvisiblingStateOfHero();
}

void Zorvan3D_RangerEnemy::FrameForAIMState_AnimationEvent() {
    // The clip may pass this frame again within a wave, but just the first time since the last
    // reload starts an aim.
    if (!std::exchange(mIsFreshlyForAttackState, false)) return;
    mIsAimming = true;
    mBeganTimeToAIM = engine::Time::Now();
    // The start time must be set by now: this call forbids the shot at once, without waiting for
    // the next frame.
    CheckForContinuesAttack();
    ControlPauseStateForAnimationToAimOrReloadAMMO(true);
}

void Zorvan3D_RangerEnemy::Attack_AnimationEvent() {
    if (!mIsAllowToContinueAttack) return;
    SpawnBullets();
    Zorvan3D_BaseEnemy::Attack_AnimationEvent();
    mIsAimming = false;
}

void Zorvan3D_RangerEnemy::EndReloadAttack_AnimationEvent() {
    Zorvan3D_BaseEnemy::EndReloadAttack_AnimationEvent();
    mIsFreshlyForAttackState = true;
}

engine::Vector3 Zorvan3D_RangerEnemy::GetTargetPosition() const {
    return GetTargetCastingPosition();
}

void Zorvan3D_RangerEnemy::SpawnBullets() {
    const engine::Vector3 target = GetTargetPosition();
    const engine::Vector3 direction = ShotDirection(target);
    Fire(target, direction);
    ShowMuzzleFlash(_tfmPosEffectForShoot, direction);
}

bool Zorvan3D_RangerEnemy::IsHeroPointBlank() const {
    return GroundDistance(Object().Position(), mHero->Object().Position()) <= POINT_BLANK_RANGE;
}

engine::Vector3 Zorvan3D_RangerEnemy::ShotDirection(engine::Vector3 target) const {
    const engine::Vector3 origin = Muzzle().Position();
    return IsHeroPointBlank() ? target - origin : ScatteredDirection(origin, target);
}

void Zorvan3D_RangerEnemy::Fire(engine::Vector3 target, engine::Vector3 direction) {
    const Zorvan3D_DamageInfo shot = GetDamageInfo();
    // At a ground distance of 15 or less the hit lands in this very call, with no bullet to fly or
    // to take from the pool.
    if (IsHeroPointBlank()) return mHero->BeingAttacked(shot, target, direction);

    const auto bullet = Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateBullet, mListBullets, MAX_POOLED);
    // The pool may give nothing; the shot is then lost, but the attack goes on as if it had been
    // fired.
    if (!bullet) return;
    bullet->Object().SetPosition(Muzzle().Position());
    bullet->ActivateNowWithMovementDirection(
        shot, direction, GetRealSpeedInWorldFromSpeedOfGameDesignDocument(_movementSpeedOfBullet_CellsInSecond));
}

void Zorvan3D_RangerEnemy::ShowMuzzleFlash(engine::Ref<engine::SceneObject> anchor, engine::Vector3 direction) {
    const auto flash = Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateShootEffect, mListShootEffects, MAX_POOLED);
    if (!flash) return;
    flash->Object().SetPosition(anchor->Position());
    flash->Object().SetForward(direction);
    flash->Setup(anchor, _existDurationForShootEffect, engine::ZERO);
}

}  // namespace Zorvan3D::inline Entity
