/*
 * Works out what an enemy knows of the hero: whether it has noticed him, has a shot, has lost him
 * or waits for his revival. LookForHero runs the detection on a timer and raises
 * mIsDetectedTarget, without which CheckForStateOfAttackingTarget does nothing. Sight is a cast
 * from the enemy's casting point to the hero's body against the static map, made after the range
 * has been compared. Results take effect through ChangeCurrentState and StartRunning.
 */
#include "core/utils/aiming.h"
#include "core/utils/screen_geometry.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/line_of_sight.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "match/effects/effect_manager.h"
#include "match/effects/navigator_symbols.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float COUNTDOWN_TO_CHECK_DISTANCE_TO_HERO = 0.5f;
// A runner in range looks down its line of fire this often, in seconds, which spreads a crowd's casts over the frames.
constexpr float COUNTDOWN_TO_LOOK_FOR_A_SHOT = 0.1f;

}  // namespace

engine::Vector3 Zorvan3D_BaseEnemy::GetPositionToCastARay() const {
    return Zorvan3D_GameUtils::GetPositionToCastARay(_tfmPosToCastARay, GetHeadPosition());
}

engine::Vector3 Zorvan3D_BaseEnemy::GetTargetCastingPosition() const {
    return mHero->GetBodyPosition();
}

bool Zorvan3D_BaseEnemy::CheckCollisionWithStaticMapViaPhysicCast(engine::Vector3 posToCastARay, engine::Vector3 target,
                                                                  float maxDistanceToCast) const {
    return IsSightBlocked(posToCastARay, target, maxDistanceToCast, _layerMaskForStaticMap);
}

bool Zorvan3D_BaseEnemy::IsHeroDead() const {
    return mHero->IsDeath();
}

bool Zorvan3D_BaseEnemy::IsHeroInvisible() const {
    return mHero->IsInvisibling();
}

// Looks at once, without the timer that HasShotWhileRunning keeps. At exactly mRangeAttack the
// answer is no, and out of range the cast is skipped. The cast is only as long as the distance to
// the hero, so a wall behind him does not count.
bool Zorvan3D_BaseEnemy::CanAttackHero() const {
    const engine::Vector3 eye = GetPositionToCastARay();
    const engine::Vector3 target = GetTargetCastingPosition();
    const float distance = engine::Distance(eye, target);
    return distance < mRangeAttack && !CheckCollisionWithStaticMapViaPhysicCast(eye, target, distance);
}

bool Zorvan3D_BaseEnemy::HasShotWhileRunning() {
    const engine::Vector3 eye = GetPositionToCastARay();
    const engine::Vector3 target = GetTargetCastingPosition();
    const float distance = engine::Distance(eye, target);
    // False can also mean that it is too early to look again: after a cast at 5.00 seconds, a call
    // at 5.03 returns false without casting. Calls made out of range leave the timer untouched, so
    // an enemy coming into range need not wait because of them.
    if (distance >= mRangeAttack || engine::Time::Now() < mTimeToLookForAShot) return false;
    mTimeToLookForAShot = engine::Time::Now() + COUNTDOWN_TO_LOOK_FOR_A_SHOT;
    return !CheckCollisionWithStaticMapViaPhysicCast(eye, target, distance);
}

// Tells whether it knows of the hero.
bool Zorvan3D_BaseEnemy::LookForHero() {
    // The wait restarts whether or not the check found him. Once the hero is known the check is
    // not repeated until something clears the flag.
    if (!mIsDetectedTarget && engine::Time::Now() > mElapsedTimeForCheckDistanceToHero) {
        CheckForStateOfDetectingTarget();
        mElapsedTimeForCheckDistanceToHero = engine::Time::Now() + COUNTDOWN_TO_CHECK_DISTANCE_TO_HERO;
    }
    // Read after the check, so a hero noticed in this very call already counts, and the caller
    // leaves the new state alone.
    return mIsDetectedTarget;
}

void Zorvan3D_BaseEnemy::CheckForStateOfDetectingTarget() {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    if (IsHeroInvisible() || IsAttacking()) return;
    // A mini boss or super boss may notice the hero before the match is ready to play; others have
    // to wait.
    if (!hub->IsReadyToPlay() && !_isMiniBossOrSuperBoss) return;

    const engine::Vector3 eye = GetPositionToCastARay();
    const engine::Vector3 target = GetTargetCastingPosition();
    const float distance = GroundDistance(eye, target);
    if (distance >= mRangeView) return;
    if (!Zorvan3D_GameUtils::IsLessThan_CompareArcDistance_3D(_tfmPosToCastARay, &mHero->Object(), mAngleView)) return;
    // The cast comes last, after the cheaper tests of state, range and angle have ruled out what
    // they can.
    if (CheckCollisionWithStaticMapViaPhysicCast(eye, target, distance)) return;

    // Raised before the state changes. If the hero is dead, the change turns into
    // ReturnToBeganState, which lowers the flag again for an enemy with an agent; raised
    // afterwards, it would stay up.
    mIsDetectedTarget = true;
    if (distance < mRangeAttack) return ChangeCurrentState(State::Attack);
    StartRunning();
}

void Zorvan3D_BaseEnemy::CheckForStateOfAttackingTarget() {
    if (!mIsDetectedTarget || IsHeroInvisible() || IsAttacking()) return;
    if (HasShotWhileRunning()) return ChangeCurrentState(State::Attack);
    StartRunning();
}

void Zorvan3D_BaseEnemy::CheckInvisiblingStateOfHero() {
    // The flag keeps an enemy that has already given up from choosing new patrol points on every
    // call while the hero stays hidden.
    if (mIsDetectedTarget && IsHeroInvisible()) CheckToSwitchToIdleOrWalkStateIfHasNotPathOrHeroIsInvisibling();
}

void Zorvan3D_BaseEnemy::SetupToChaseTargetIfTeammateBeingAttacked() {
    // An enemy that already knows of the hero keeps its state, so an alert does not break off an
    // attack. The others start running with no test of range or sight.
    if (mIsDetectedTarget) return;
    mIsDetectedTarget = true;
    ChangeCurrentState(State::Running);
}

void Zorvan3D_BaseEnemy::CheckForWaitingTheRevivingStateOfHero() {
    // The flag allows one waiting routine at a time, however often this is called while the hero
    // is dead.
    if (!IsHeroDead() || mIsWaitingTheRevivingStateOfHero) return;
    mIsWaitingTheRevivingStateOfHero = true;
    StartRoutine(WaitTheRevivingStateOfHero());
}

engine::Routine Zorvan3D_BaseEnemy::WaitTheRevivingStateOfHero() {
    co_await engine::Until([this] { return !IsHeroDead(); });
    mIsWaitingTheRevivingStateOfHero = false;
    // Undoes the stop that ReturnToBeganState puts on an agent whose first state is not Walk.
    if (HasAgent()) mNavigationAgent->SetStopped(false);
}

// The marker takes its sprite and fade in the frame that places it: a frame's wait would only dress it as it was.
void Zorvan3D_BaseEnemy::ControlNavigatorSymbolWhenOutside() {
    using enum NavigatorSymbolKindForEnemy;
    // Attacking goes before running, and whatever is left counts as not having noticed him,
    // including the None state that a jump starts with.
    const auto kind = IsAttacking()                     ? AttackingHero
                      : mCurrentState == State::Running ? ChasingHero
                                                        : JustNotDetectTarget;
    mNavigatorSymbolWhenOutsideCameraView->PointAt(Object().Position(), kind);
}

}  // namespace Zorvan3D::inline Entity
