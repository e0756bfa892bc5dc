/*
 * Throwers act on their distance to the hero: they attack from a suitable one, run to a fresh spot
 * when he is too near, and close in when he is too far. The retreat is a routine that spans
 * frames, and mNewDestination and mIsNeedToFindNewPosition carry its progress from one call to the
 * next. Clip events show the projectile in the hand, swap it for a pooled one at the throw, and
 * choose between another throw and a run after the reload.
 */
#include "enemies/throwers/thrower_enemy.h"

#include "engine/base/random.h"
#include "engine/navigation/navigation_surface.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float OFFSET_STOP_DISTANCE = 5.f;  // the chase ends this far inside the attack range
constexpr float MAX_DISTANCE_FACTOR = 10.f;
constexpr float NEAREST_SPOT = 0.25f;  // of the attack range, along each axis
constexpr float MESH_SEARCH_DISTANCE = 100.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_ExplosiveEnemy);
ENGINE_REGISTER(Zorvan3D_WarriorEnemy);

void ThrowerEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_BaseEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _templateProjectile, _tfmGrenadeFake, _tfmPosThrow, _amountInitGrenade,
                  _minDistanceToTargetForCanAttack, _waitDurationsUntilExplosionForGrenade);
    fields.Need(_templateProjectile, _tfmGrenadeFake);
}

void ThrowerEnemy::DescribeClipEvents(engine::ClipEvents& events) {
    Zorvan3D_BaseEnemy::DescribeClipEvents(events);
    ENGINE_CLIP_EVENT(events, GetGrenade_AnimationEvent);
}

void ThrowerEnemy::OnFirstFrame() {
    Zorvan3D_BaseEnemy::OnFirstFrame();
    Zorvan3D_ObjectPooling::Init(_templateProjectile, _amountInitGrenade, mListGrenades);
}

bool ThrowerEnemy::CanAttack() const {
    const float distance = engine::Distance(Object().Position(), mHero->Object().Position());
    // By default the draw lies between 18 and 180, and the cap at half the attack range keeps a
    // band to throw from. With a range of 100, nearest falls between 18 and 50, so at a distance
    // of 30 one call may allow the throw and the next refuse it.
    const float least = _minDistanceToTargetForCanAttack * engine::Random().Range(1.f, MAX_DISTANCE_FACTOR);
    const float nearest = std::min(least, mRangeAttack / 2.f);
    // At a distance of exactly the attack range, the explosive enemy throws and the warrior does
    // not.
    if (mIsAtHomeOnTheEdge) return distance <= mRangeAttack && distance >= nearest;
    return distance < mRangeAttack && distance > nearest;
}

void ThrowerEnemy::ChaseTargetWhenJustDetected() {
    const float distance = engine::Distance(Object().Position(), mHero->Object().Position());
    // When the draw refuses a throw at a middle distance, neither branch below applies: no new
    // path is set, and a later call draws again.
    if (CanAttack()) {
        ChangeCurrentState(State::Attack);
    } else if (distance <= _minDistanceToTargetForCanAttack) {
        // No stopping distance, because the retreat has to reach the spot itself.
        SetupNavigationAgent(mCurrentRunningSpeed, 0.f);
        StartRoutine(GetPositionToAvoidAttackerForContinuesAttack());
    } else if (distance > std::min(mRangeView, mRangeAttack)) {
        // With a range of 100 the chase stops at 95, inside the limit that CanAttack tests, so
        // that the warrior's strict comparison passes too.
        SetupNavigationAgent(mCurrentRunningSpeed, mRangeAttack - OFFSET_STOP_DISTANCE);
        SetPathsToTargetPosition(mHero->Object().Position());
    }
    if (HasAgent()) CheckToSwitchToIdleOrWalkStateIfHasNotPathOrHeroIsInvisibling();
}

engine::Routine ThrowerEnemy::GetPositionToAvoidAttackerForContinuesAttack() {
    co_await engine::NextFrame();
    // Arriving starts the attack and marks the spot as used, so the loop below picks the next one
    // straight away.
    if (mNewDestination && engine::Distance(Object().Position(), *mNewDestination) <= mArrivalDistance) {
        ChangeCurrentState(State::Attack);
        mIsNeedToFindNewPosition = true;
    }
    while (mIsNeedToFindNewPosition) {
        // Each axis gets its own draw, always on the positive side. With a range of 100 that is 25
        // to 100 along each axis, so the spot lies about 43 to 173 from the hero before it is
        // moved to the mesh.
        const auto reach = [this] { return engine::Random().Range(NEAREST_SPOT, 1.f) * mRangeAttack; };
        const engine::Vector3 spot = mHero->Object().Position() + engine::Vector3{reach(), reach(), reach()};
        mNewDestination = engine::NearestMeshPoint(spot, MESH_SEARCH_DISTANCE);
        mIsNeedToFindNewPosition = !mNewDestination;
        if (mNewDestination) SetPathsToTargetPosition(*mNewDestination);
        // Waiting a frame between tries keeps the game running when no mesh point is near; each
        // try draws a new spot.
        co_await engine::NextFrame();
    }
}

void ThrowerEnemy::GetGrenade_AnimationEvent() {
    _tfmGrenadeFake->SetActive(true);
}

void ThrowerEnemy::Attack_AnimationEvent() {
    Zorvan3D_BaseEnemy::Attack_AnimationEvent();
    _tfmGrenadeFake->SetActive(false);
    const auto thrown =
        Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateProjectile, mListGrenades, Zorvan3D_BaseBullet::MAX_POOLED);
    // The pool can yield nothing. The hand is already empty by then, and the clip plays on without
    // a projectile.
    if (!thrown) return;
    thrown->Object().SetPosition(_tfmPosThrow ? _tfmPosThrow->Position() : Object().Position());
    // The aim is where the hero stands at this moment, so he can still run clear.
    thrown->ActivateNowWithTargetPosition(GetDamageInfo(), mHero->Object().Position(), ExplosionRadius());
    thrown->SetExistDurations(_waitDurationsUntilExplosionForGrenade);
}

void ThrowerEnemy::EndReloadAttack_AnimationEvent() {
    if (CanAttack()) return ChangeCurrentState(State::Attack);
    // Lets the next retreat choose a new spot instead of keeping the old one. Until then it runs
    // towards the hero.
    mIsNeedToFindNewPosition = true;
    StartRunning();
    SetPathsToTargetPosition(mHero->Object().Position());
}

void Zorvan3D_WarriorEnemy::OnFirstFrame() {
    ThrowerEnemy::OnFirstFrame();
    // Set after the base has run, so that 1 stands whatever was chosen there.
    mRandomSpeedForIdleAnim = 1.f;
}

void Zorvan3D_WarriorEnemy::EndReloadAttack_AnimationEvent() {
    // The warrior settles its next step as every enemy does, and then as a thrower.
    Zorvan3D_BaseEnemy::EndReloadAttack_AnimationEvent();  // NOLINT(bugprone-parent-virtual-call)
    // Runs second, so that the thrower's choice has the last word over the state and path.
    ThrowerEnemy::EndReloadAttack_AnimationEvent();
}

}  // namespace Zorvan3D::inline Entity
