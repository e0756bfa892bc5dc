/*
 * Takes an enemy from creation to its work in each frame. OnCreate caches the components and the
 * body size and leaves the navigation agent off. OnFirstFrame then registers the enemy and calls
 * Resetup, unless Resetup has already run. Resetup clears the flags, finds the hero, copies the
 * stats of the level into fields and enters the starting state. After that OnFrame handles status
 * effects, attack timers and state logic in a fixed order, and stops at once for a dead enemy.
 */
#include "enemies/base/base_enemy.h"

#include "core/sound/sound_manager.h"
#include "core/utils/units.h"
#include "enemies/base/enemies_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "match/effects/effect_manager.h"
#include "match/flow/base_health.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

// The lower bound of a random playback speed whose upper bound is 1, so enemies created together
// do not all idle in step.
constexpr float SLOWEST_IDLE_ANIMATION = 0.55f;
constexpr float SHORTEST_IDLE = 3.f;
constexpr float LONGEST_IDLE = 6.f;

}  // namespace

void Zorvan3D_BaseEnemy::WeaponSetupForEachAnimationType::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _stateAnim, _isChangedPositionAndRotationOfWeapon, _localPosition, _localEulerAngles,
                  _isOverridedAnimSpeed, _animClipDuration);
}

void Zorvan3D_BaseEnemy::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _configurations, _levelOfEnemy, _sizeCursorEnemy, _offsetCursor,
                  _listWeaponSetupForEachAnimationType, _tfmWeapon, _tfmPosToCastARay, _healthBar,
                  _layerMaskForStaticMap, _walkSpeed, _configIdleDurations, _rotateSpeedWhenAttacking,
                  _maxHeightToStopJumpAnimation, _minHeightToSwitchJumpAnimation, _isMiniBossOrSuperBoss,
                  _isEnemyCanDodge, _isMustBeReloadedAttackUntilContinueChase, _isChaseBetweenPoints, _tfmIdlePos_0,
                  _tfmIdlePos_1, _audioclipForHitTarget, _audioClipJump, _bodyAnimationStateMachine, _isSpawnHP);
    // Resetup, LevelInfo and GetEnemyKind dereference _configurations with no null test, so an
    // enemy cannot be set up without it.
    fields.Need(_configurations, _tfmPosToCastARay);
}

// The attack cycle advances through these events. The wave count rises in Attack_AnimationEvent
// and is compared with the wave's size in LastFrameOfAttack_AnimationEvent, so an attack clip
// needs both for its wave to end in a reload.
void Zorvan3D_BaseEnemy::DescribeClipEvents(engine::ClipEvents& events) {
    ENGINE_CLIP_EVENT(events, StartToRunAttackAnimation_AnimationEvent);
    ENGINE_CLIP_EVENT(events, Attack_AnimationEvent);
    ENGINE_CLIP_EVENT(events, LastFrameOfAttack_AnimationEvent);
    ENGINE_CLIP_EVENT(events, CompletedForReloadAttackAndCheckNextState_Animation);
    ENGINE_CLIP_EVENT(events, EndReloadAttack_AnimationEvent);
    ENGINE_CLIP_EVENT(events, UseForceForDeathStateInsteadOfDeathAnimation_AnimationEvent);
}

void Zorvan3D_BaseEnemy::OnCreate() {
    if (const auto body = Object().GetComponentInChildren<engine::ModelRenderer>()) {
        // World bounds already include the object's scale, which is why GetWidthEnemy divides it
        // out again. Width is the depth along z, not x. Without a renderer both sizes keep their
        // defaults from the header.
        const engine::Vector3 size = body->WorldBounds().Size();
        mEnemyHeight = size.y;
        mEnemyWidth = size.z;
        mRootBone = body->RootBone();
    }
    mAnimationStateMachine = GetComponent<engine::Animator>();
    mNavigationAgent = GetComponent<engine::NavigationAgent>();
    mRigidbody = GetComponent<engine::Rigidbody>();
    mRandomSpeedForIdleAnim = engine::Random().Range(SLOWEST_IDLE_ANIMATION, 1.f);
    mIdleDurations =
        _configIdleDurations != 0.f ? _configIdleDurations : engine::Random().Range(SHORTEST_IDLE, LONGEST_IDLE);
    DoAnimation(State::Idle, mRandomSpeedForIdleAnim);
    // The agent stays off until Resetup has placed the enemy in its first state and switches it
    // on.
    if (mNavigationAgent) mNavigationAgent->SetEnabled(false);
}

// Its clips pace every attack, and its body takes every push and fall.
void Zorvan3D_BaseEnemy::Check(const engine::Report& report) const {
    RequireBeside<engine::Animator, engine::Rigidbody>(report, "an enemy needs an Animator and a Rigidbody");
}

void Zorvan3D_BaseEnemy::OnFirstFrame() {
    // The positions are copied once, in world space, so the patrol does not follow these marker
    // objects if they move later.
    if (_tfmIdlePos_0) mIdlePos_0 = _tfmIdlePos_0->Position();
    if (_tfmIdlePos_1) mIdlePos_1 = _tfmIdlePos_1->Position();
    const auto effects = Zorvan3D_EffectManager::Instance;
    // Fetched before the early return below, because spawned and placed enemies both need a
    // marker.
    mNavigatorSymbolWhenOutsideCameraView = effects->InitAndGetNavigatorSymbolForEnemy();
    if (mIsResetup) return;  // the registry spawned it, and has counted it
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    registry->AddEnemyHasInstantiatedAtHierarchyToListEnemies(this);
    Resetup();
}

// The order matters. The death flag is cleared first, because a dead enemy refuses state changes;
// the stats are taken before the health bar is given its maximum; and mBeganState is set before
// ChangeCurrentState, which falls back to it while the hero is dead.
void Zorvan3D_BaseEnemy::Resetup() {
    mIsDeath = mIsDetectedTarget = mIsBeingFightOff = mIsWaitingTheRevivingStateOfHero = false;
    // Tells OnFirstFrame, if that has yet to run, not to register the enemy and set it up a second
    // time.
    mIsResetup = true;
    // Placed or spawned, it is set up in play, where the area's hero already stands.
    mHero = engine::Find<Zorvan3D_BaseHero>();
    mListAdverceEffectsFromSpecialSkills = _configurations->AdverceEffectAffectToCharacter();
    TakeStats(LevelInfo());
    mCurrentRunningSpeed = mMaxRunningSpeed;
    if (_healthBar) {
        _healthBar->SetupHealthBar(mMaxHealth);
        _healthBar->ControlActivatingOfHealthBar(false);
        // Levels count from 0 in the data and from 1 on screen: level 0 is shown as 1.
        _healthBar->UpdateTextLevel(_levelOfEnemy + 1);
    }

    mBeganState = _isChaseBetweenPoints ? State::Walk : State::Idle;
    ChangeCurrentState(mBeganState);
    if (_isChaseBetweenPoints) HeadForFartherPatrolPoint();
    ControlChildRigibodies(false, true, false);
    // The agent takes its speed and stopping distance from the first walk or chase, before it has anywhere to go.
    if (mNavigationAgent) {
        mNavigationAgent->SetEnabled(true);
        mNavigationAgent->SetStopped(false);
    }

    // The first attack need not wait.
    mStartTimeToWaitForNextAttack = mStartTimeToWaitForNextAttackWave = -engine::INFINITE;
}

// Refills health to the maximum and overwrites every stat copied here, so a change made during
// play lasts only until the next call. Ranges arrive in cells and speed in design units, and both
// are converted here; code that reads the fields must not convert them again.
void Zorvan3D_BaseEnemy::TakeStats(const Zorvan3D_EnemyConfigurations::EnemyLevel& level) {
    mCurrentHealth = mMaxHealth = level.Health();
    mArmor = level.Armor();
    mDamage = level.Damage();
    mDamageOverTime = level.DamageOverTime();
    mAccuracy = level.Accuracy();
    mMultiShotsInAWave = level.MultiShotsInAWave();
    mMultiBulletsInAShot = level.MultiBulletsInAShot();
    mRangeView = GetRealDistanceFromCellDistance(level.RangeView());
    mAngleView = level.AngleView();
    mRangeAttack = GetRealDistanceFromCellDistance(level.RangeAttack());
    mMaxRunningSpeed = GetRealSpeedInWorldFromSpeedOfGameDesignDocument(level.MovementSpeed());
    mWaitForNextAttack = level.WaitForNextAttack();
    mWaitForNextAttackWave = level.WaitForNextAttackWave();
    mAIMDurations = level.AIMDurations();
    mMassToProtectFromFightOff = level.MassToProtectFromFightOff();
    mBulletsAngle = level.BulletsAngle();
}

// Freezing comes before stun, and either one ends the frame early, so mIsAllowToContinueAttack
// keeps its last value meanwhile. Slowing does not end the frame. The attack timers are checked
// before ControlState, so that the state logic sees this frame's answer.
void Zorvan3D_BaseEnemy::OnFrame() {
    if (mIsDeath) return;
    ControlNavigatorSymbolWhenOutside();
    if (mBeingFreezed) return BeingFreezed();
    if (mBeingStuned) return BeingStuned();
    if (mBeingSlowed) BeingSlowed();
    CheckForContinuesAttack();
    ControlState();
    CheckForWaitingTheRevivingStateOfHero();
    CheckInvisiblingStateOfHero();
}

// There is no test for death here, so the bar is still updated for a dead enemy that stays in the
// scene.
void Zorvan3D_BaseEnemy::OnAfterFrame() {
    if (_healthBar) _healthBar->UpdateRotationHealthBar(Object().Rotation().y);
}

// Looks the level up at each call, whereas the fields filled by TakeStats keep the values of the
// last Resetup.
const Zorvan3D_EnemyConfigurations::EnemyLevel& Zorvan3D_BaseEnemy::LevelInfo() const {
    return _configurations->GetEnemyLevelInfo(_levelOfEnemy);
}

EnemyKind Zorvan3D_BaseEnemy::GetEnemyKind() const {
    return _configurations->EnemyKind();
}

engine::Vector3 Zorvan3D_BaseEnemy::GetVelocity() const {
    return mNavigationAgent ? mNavigationAgent->Velocity() : engine::ZERO;
}

// The cursor is a child of the enemy and inherits its scale, so the width is given in local units:
// a world width of 6 at scale 2 yields 3. A scale of zero yields 0 instead of a division by zero.
float Zorvan3D_BaseEnemy::GetWidthEnemy() const {
    const float scale = Object().LocalScale().x;
    return scale != 0.f ? mEnemyWidth / scale : 0.f;
}

void Zorvan3D_BaseEnemy::PlaySound(const Zorvan3D_AudioClipData& sound, float pitch) const {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(sound, Object().Position(), pitch);
}

}  // namespace Zorvan3D::inline Entity
