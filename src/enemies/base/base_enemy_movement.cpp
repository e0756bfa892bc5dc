/*
 * Moves an enemy between two patrol points, after the hero and across navigation links. Idle and
 * PatrolWhenJustNotDetectedTarget take turns through mPatrolDestination, which is set during a
 * walk and emptied on arrival, and both look for the hero first. The chase renews its destination,
 * then checks whether the hero is lost and whether there is a shot. Jump is a routine that places
 * the object itself until it lands.
 */
#include "core/utils/aiming.h"
#include "core/utils/units.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/line_of_sight.h"
#include "engine/base/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/scene/time.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float PATROL_POINT_HEIGHT = 3.f;
constexpr float MESH_SEARCH_DISTANCE = 100.f;
constexpr float JUMP_HEIGHT = 20.f;
// About 73.7 units a second, so a link 28 units long takes 0.38 seconds.
constexpr float JUMP_SPEED = 28.f / 0.38f;

}  // namespace

void Zorvan3D_BaseEnemy::Idle() {
    // LookForHero may already have switched the state to Attack or Running, so nothing more may be
    // decided here once it returns true.
    if (LookForHero() || !_isChaseBetweenPoints || mPatrolDestination) return;
    if (engine::Time::Now() - mStartTimeForIdleState <= mIdleDurations) return;
    ChangeCurrentState(State::Walk);
    HeadForFartherPatrolPoint();
}

void Zorvan3D_BaseEnemy::PatrolWhenJustNotDetectedTarget() {
    if (LookForHero() || !mPatrolDestination) return;
    // The destination is sent again on every call until the enemy is within OFFSET_DESTINATION of
    // it, measured by GroundDistance.
    if (GroundDistance(Object().Position(), *mPatrolDestination) > OFFSET_DESTINATION) return Walk(*mPatrolDestination);
    // Emptied before the rest begins, because Idle does not time its wait while a destination is
    // set.
    mPatrolDestination.reset();
    ChangeCurrentState(State::Idle);
    mStartTimeForIdleState = engine::Time::Now();
}

void Zorvan3D_BaseEnemy::HeadForFartherPatrolPoint() {
    const engine::Vector3 here = Object().Position();
    // An enemy that has just reached one point is sent to the other: at mIdlePos_1 the distances
    // are, say, 10 and 0, so mIdlePos_0 wins. A tie also goes to mIdlePos_0.
    const bool isFirstFarther = engine::Distance(here, mIdlePos_0) >= engine::Distance(here, mIdlePos_1);
    mPatrolDestination = isFirstFarther ? mIdlePos_0 : mIdlePos_1;
}

void Zorvan3D_BaseEnemy::Walk(engine::Vector3 destination) {
    SetPathsToTargetPosition(destination);
    SetupNavigationAgent(Zorvan3D_GameUtils::GetRealSpeedInWorldFromSpeedOfGameDesignDocument(_walkSpeed), 0.f);
}

void Zorvan3D_BaseEnemy::StartRunning() {
    SetupNavigationAgent(mCurrentRunningSpeed, 0.f);
    ChangeCurrentState(State::Running);
}

void Zorvan3D_BaseEnemy::AttackOrChase() {
    if (CanAttackHero()) return ChangeCurrentState(State::Attack);
    StartRunning();
}

void Zorvan3D_BaseEnemy::ChaseTargetWhenJustDetected() {
    // This stopping distance lasts only if the enemy gets its shot. Otherwise
    // CheckForStateOfAttackingTarget ends in StartRunning, which sets it back to zero, so an enemy
    // in range but behind a wall keeps closing in.
    SetupNavigationAgent(mCurrentRunningSpeed, mRangeAttack);
    SetPathsToTargetPosition(mHero->Object().Position());
    // Giving up here clears mIsDetectedTarget, which makes the next check return at once and
    // leaves the new Walk state alone.
    if (HasAgent()) CheckToSwitchToIdleOrWalkStateIfHasNotPathOrHeroIsInvisibling();
    CheckForStateOfAttackingTarget();
}

void Zorvan3D_BaseEnemy::CheckToSwitchToIdleOrWalkStateIfHasNotPathOrHeroIsInvisibling() {
    // Any status but Complete counts as cut off, even with the hero in plain view. Without an
    // enabled agent only his invisibility counts.
    const bool isCutOff = HasAgent() && mNavigationAgent->Status() != engine::PathStatus::Complete;
    if (isCutOff || IsHeroInvisible()) SwitchToIdleOrWalkStateIfHasNotPathOrHeroIsInvisibling();
}

void Zorvan3D_BaseEnemy::SwitchToIdleOrWalkStateIfHasNotPathOrHeroIsInvisibling() {
    mIsDetectedTarget = false;
    ClearPath();
    ChangeCurrentState(State::Walk);
    // Turned on even for an enemy that stood still before; without it Idle would never send it to
    // the next point.
    _isChaseBetweenPoints = true;
    // With no destination the patrol step does nothing, so the enemy waits in Walk until the
    // routine has chosen new points.
    mPatrolDestination.reset();
    StartRoutine(RecalculateWalkPositions());
}

engine::Routine Zorvan3D_BaseEnemy::RecalculateWalkPositions() {
    std::optional<engine::Vector3> nearby;
    while (!nearby) {
        // Waiting before each try, the first included, limits the search to one sample a frame
        // however long it fails. The old points stay in place until a sample succeeds.
        co_await engine::NextFrame();
        const engine::Vector3 sample = Object().Position() + engine::Random().InsideUnitSphere() * mRangeAttack;
        nearby = engine::NearestMeshPoint(sample, MESH_SEARCH_DISTANCE);
    }
    mIdlePos_0 = Object().Position() + engine::UP * PATROL_POINT_HEIGHT;
    mIdlePos_1 = *nearby + engine::UP * PATROL_POINT_HEIGHT;
    HeadForFartherPatrolPoint();
}

engine::Routine Zorvan3D_BaseEnemy::Jump() {
    mIsJumping = true;
    PlaySound(_audioClipJump);
    const engine::Vector3 start = Object().Position();
    const engine::Vector3 end = mNavigationAgent->LinkEnd() + engine::UP * mNavigationAgent->BaseOffset();
    // A link of no length still takes a step.
    const float seconds = std::max(engine::Distance(start, end) / JUMP_SPEED, engine::Time::STEP);
    for (float t = 0.f; t < 1.f; t += engine::Time::Delta() / seconds) {
        const engine::Vector3 here = Object().Position();
        // The two checks use different radii and can both hold. The Jump animation is then the one
        // that stays, as it is requested last.
        if (engine::CheckSphere(here, _maxHeightToStopJumpAnimation, _layerMaskForStaticMap)) {
            DoAnimation(State::Running, 1.f);
        }
        if (!engine::CheckSphere(here, _minHeightToSwitchJumpAnimation, _layerMaskForStaticMap)) {
            DoAnimation(State::Jump, 1.f);
        }
        Rotate(end - here, _rotateSpeedWhenAttacking);
        // The term 4(t - t²) is 0 at both ends and 1 halfway, which bends the straight line into
        // an arc: 15 units up at t = 0.25 and 20 at t = 0.5.
        Object().SetPosition(engine::Lerp(start, end, t) + engine::UP * (JUMP_HEIGHT * 4.f * (t - t * t)));
        co_await engine::NextFrame();
    }
    // It lands right on the far end, and one that died in the air stays dead instead of running on.
    Object().SetPosition(end);
    mIsJumping = false;
    if (!mIsDeath) mCurrentState = State::Running;
    // An enemy killed in the air has had its agent disabled by DoActionsIfBeKilled, so there is no
    // link left to complete.
    if (HasAgent()) mNavigationAgent->CompleteLink();
}

void Zorvan3D_BaseEnemy::Rotate(engine::Vector3 direction, float rotateSpeed) {
    Zorvan3D_GameUtils::RotateGameObject_OnlyAxisY(&Object(), direction, rotateSpeed);
}

void Zorvan3D_BaseEnemy::TurnToHero() {
    Rotate(mHero->Object().Position() - Object().Position(), _rotateSpeedWhenAttacking);
}

bool Zorvan3D_BaseEnemy::HasAgent() const {
    // False after death as well, which turns the path and speed helpers below into calls that do
    // nothing.
    return mNavigationAgent && mNavigationAgent->IsEnabled();
}

void Zorvan3D_BaseEnemy::SetupNavigationAgent(float movementSpeed, float stoppingDistance) {
    if (!HasAgent()) return;
    mNavigationAgent->SetSpeed(movementSpeed);
    mNavigationAgent->SetStoppingDistance(stoppingDistance);
}

void Zorvan3D_BaseEnemy::SetPathsToTargetPosition(engine::Vector3 target) {
    if (HasAgent()) mNavigationAgent->SetDestination(target);
}

void Zorvan3D_BaseEnemy::ClearPath() {
    if (HasAgent() && mNavigationAgent->HasPath()) mNavigationAgent->ResetPath();
}

}  // namespace Zorvan3D::inline Entity
