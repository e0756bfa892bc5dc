/*
 * Takes a killed enemy out of the match and, when the death animation raises its event, hands the
 * body over to physics. DoActionsIfBeKilled raises mIsDeath and calls Dealth, which sets the final
 * state, lowers the manager's count and drops the loot. The direction and force of the hit stay in
 * fields, because the event comes later and ControlChildRigibodies then builds its impulse from
 * them.
 */
#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/base/hit_bonuses.h"
#include "enemies/loot/loot_item_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "match/effects/navigator_symbols.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float LOOSE_PART_IMPULSE_PER_FORCE = 55.f;
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float SETTLING_SECONDS = 4.5f;

}  // namespace

void Zorvan3D_BaseEnemy::DoActionsIfBeKilled(Zorvan3D_DamageInfo& damageInfo) {
    // Raised before Dealth, because ChangeCurrentState keeps State::Death only while this is set.
    // With the flag still down and the hero dead, the call would go to ReturnToBeganState instead.
    mIsDeath = true;
    Dealth();
    if (mNavigationAgent) mNavigationAgent->SetEnabled(false);
    // Shots fly over the fallen.
    mRigidbody->SetDetectCollisions(false);
    HitBonuses(damageInfo, *this, mHero).RewardKill();
    mLastForceOfFightOffUntilBeDeath = damageInfo.mForceOfFightOff;
}

void Zorvan3D_BaseEnemy::Dealth() {
    for (const auto& effect : {mTfmArmorPiecingEffect, mTfmStunEffect, mTfmFreezeEffect}) {
        if (IsShowing(effect)) effect->SetActive(false);
    }
    ChangeCurrentState(State::Death);
    DoAnimation(State::Death, 1.f);
    LeaveTheMatch();
    SpawnLootItems();
}

void Zorvan3D_BaseEnemy::LeaveTheMatch() {
    // One summoned and killed within a frame has had no first frame, and so no marker.
    if (mNavigatorSymbolWhenOutsideCameraView) mNavigatorSymbolWhenOutsideCameraView->Object().SetActive(false);
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    // Lowered before the question on the next line, so that the death of the last enemy already
    // finds a count of zero. The call may also settle the match as won.
    registry->ReduceAliveEnemyInTheMatch();
    if (!registry->HasAliveEnemyInTheMatch()) mHero->DisableCicleSymbolOfAttackRange();
}

void Zorvan3D_BaseEnemy::SpawnLootItems() {
    const auto loot = Zorvan3D_LootItemManager::Instance;
    loot->SpawnItems(GetHeadPosition());
    if (_isSpawnHP) loot->SpawnHP(GetHeadPosition());
}

void Zorvan3D_BaseEnemy::UseForceForDeathStateInsteadOfDeathAnimation_AnimationEvent() {
    // A running animator would keep writing its pose over the bones that physics is about to move.
    mAnimationStateMachine->SetEnabled(false);
    ControlChildRigibodies(true, false, true);
}

void Zorvan3D_BaseEnemy::ControlChildRigibodies(bool isActiveForChildRigidbodies, bool isActiveForMyRigidbody,
                                                bool isDeath) {
    // The enemy's own collider stays enabled whatever the flags say; only those on child objects
    // follow isActiveForChildRigidbodies.
    for (const auto& collider : Object().GetComponentsInChildren<engine::Collider>()) {
        collider->SetEnabled(isActiveForChildRigidbodies || &collider->Object() == &Object());
    }
    // The direction is normalized, so only the stored force sets the strength: a force of 2 gives
    // an impulse of 110.
    const engine::Vector3 impulse = engine::Normalized(mLastHitDirectionUntilBeDeath) *
                                    mLastForceOfFightOffUntilBeDeath * LOOSE_PART_IMPULSE_PER_FORCE;
    for (const auto& body : Object().GetComponentsInChildren<engine::Rigidbody>()) {
        const bool isMine = body == mRigidbody;
        // The enemy's own body is kinematic in either case, while the others become dynamic when
        // the child flag is true.
        body->SetKinematic(isMine || !isActiveForChildRigidbodies);
        body->SetDetectCollisions(isMine ? isActiveForMyRigidbody : isActiveForChildRigidbodies);
        if (!isDeath) continue;
        body->AddImpulse(impulse);
        StartRoutine(TurnOffPhysic(body));
    }
}

engine::Routine Zorvan3D_BaseEnemy::TurnOffPhysic(engine::Ref<engine::Rigidbody> body) {
    // The push lasts 0.5 seconds, then the velocity is cut to zero. After 4.5 more, 5 seconds in
    // total, the body is frozen and stops colliding.
    co_await engine::Seconds(FLIGHT_SECONDS);
    body->SetVelocity(engine::ZERO);
    co_await engine::Seconds(SETTLING_SECONDS);
    SetEnabled(false);
    body->SetKinematic(true);
    body->SetDetectCollisions(false);
}

}  // namespace Zorvan3D::inline Entity
