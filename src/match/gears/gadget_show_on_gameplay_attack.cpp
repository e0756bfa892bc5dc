/*
 * Holds the shooting half of the drone. Attack runs in each physics step of the attack state,
 * turns the drone to its target and fires when both the wait between shots and the wait between
 * waves have passed. The shot counter decides when ResetAttackWave closes the wave, starts the
 * longer wait and has the next state chosen.
 */
#include "core/utils/aiming.h"
#include "enemies/base/base_enemy.h"
#include "engine/scene/time.h"
#include "match/effects/follow_target_gameobject.h"
#include "match/flow/gameplay_manager.h"
#include "match/gears/gadget_show_on_gameplay.h"
#include "match/hero/base_hero.h"
#include "match/projectiles/base_bullet.h"
#include "match/projectiles/projectile_effects.h"

namespace Zorvan3D::inline Entity {
namespace {

constexpr float PITCH_OF_EVERY_SECOND_SHOT = 1.25f;
constexpr float FLASH_DURATIONS = 0.3f;

}  // namespace

engine::Vector3 Zorvan3D_GadgetShowOnGameplay::MuzzlePosition() const {
    return _tfmPosShoot ? _tfmPosShoot->Position() : Object().Position();
}

// A wave is finished even when its target has left the range.
void Zorvan3D_GadgetShowOnGameplay::Attack() {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    // Returning here keeps the shot count and the target, so an interrupted wave resumes where it
    // stopped.
    if (mHero->IsInvisibling() || !hub->IsReadyToPlay()) return;
    if (!HasLiveTarget()) return ResetAttackWave();

    const engine::Vector3 target = mLockedEnemeyToAttack->GetBodyPosition();
    Zorvan3D_GameUtils::RotateGameObjectFollowTarget_OnlyAxisY(&Object(), target, _speedRotate);
    const float now = engine::Time::Now();
    if (now <= mBeganTimeToWaitForNextAttackWave || now <= mBeganTimeToWaitForNextAttack) return;

    // The count is read before it is raised: shots 0 and 2 play at normal pitch, shots 1 and 3 at
    // 1.25.
    const bool isSecondShot = mCountAmountOfTimesForShotInAWave % 2 == 1;
    PlaySoundAt(_audioClipHitTarget, Object().Position(), isSecondShot ? PITCH_OF_EVERY_SECOND_SHOT : 1.f);
    SpawnBullet(target - Object().Position(), MuzzlePosition());
    mBeganTimeToWaitForNextAttack = now + mWaitDurationsForNextShot;
    // For a setting of 3, the counts 1 and 2 do not exceed 2 and the third shot ends the wave. A
    // fraction is cut off, so 2.5 gives two shots, and a setting of 0 still gives one.
    if (static_cast<float>(++mCountAmountOfTimesForShotInAWave) > mMultiShotsInAWave - 1.f) ResetAttackWave();
}

void Zorvan3D_GadgetShowOnGameplay::SpawnBullet(engine::Vector3 direction, engine::Vector3 posSpawn) {
    constexpr int MAX_POOLED = Zorvan3D_BaseBullet::MAX_POOLED;
    // The pool may yield nothing; the shot then has no bullet but still counts towards the wave.
    if (const auto bullet = Zorvan3D_ObjectPooling::GetObjectToSpawn(_prefabBullet, mListBullets, MAX_POOLED)) {
        bullet->Object().SetPosition(posSpawn);
        bullet->ActivateNowWithMovementDirection({.mImmediateDamage = mDamage}, direction, _movementSpeedOfBullet);
    }
    if (const auto flash =
            Zorvan3D_ObjectPooling::GetObjectToSpawn(_prefabShootEffect, mListShootEffects, MAX_POOLED)) {
        flash->Object().SetPosition(posSpawn);
        flash->Object().SetForward(direction);
        flash->Setup(_tfmPosShootEffect, FLASH_DURATIONS, engine::ZERO);
    }
}

void Zorvan3D_GadgetShowOnGameplay::ResetAttackWave() {
    mBeganTimeToWaitForNextAttackWave = engine::Time::Now() + mWaitDurationsForNextShotWave;
    mCountAmountOfTimesForShotInAWave = 0;
    FindBestPriorityForCurrentState();
}

}  // namespace Zorvan3D::inline Entity
