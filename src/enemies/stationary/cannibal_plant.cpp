/*
 * Drives a rooted plant whose attack is picked once and then carried out by clip events. The event
 * that starts the attack sets mIsUsingRangedAttack; the bite and volley events both test it, so
 * one of them does nothing. The event on the last frame counts the attack and, at the end of a
 * wave, drops the plant to idle, so that the frame loop of the base looks for the hero again.
 * Teeth and their warning marks come in pairs from two pools.
 */
#include "enemies/stationary/cannibal_plant.h"

#include "core/utils/aiming.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "match/effects/effect_random.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr std::string_view ANIMATION_CLIP_NAME = "CannibalPlant_Enemy_Idle";
constexpr int MAX_POOLED = Zorvan3D_BaseBullet::MAX_POOLED;
constexpr float SLOWEST_SWAY = 0.5f;
constexpr float TEETH_SCATTER = 20.f;  // to either side of the hero

}  // namespace

ENGINE_REGISTER(Zorvan3D_CannibalPlant);

void Zorvan3D_CannibalPlant::Describe(engine::Fields& fields) {
    Zorvan3D_IdleEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _listIdleAnimationClips, _listAttackEffects, _templateTeeth, _templateWarning, _tfmRotation,
                  _tfmPosShoot, _amounTeethInOneAttackWave, _maxDistanceToAttackByBite, _audioClipAttackByTeeth);
    fields.Need(_listIdleAnimationClips, _listAttackEffects, _templateTeeth, _templateWarning, _tfmRotation);
}

void Zorvan3D_CannibalPlant::DescribeClipEvents(engine::ClipEvents& events) {
    Zorvan3D_IdleEnemy::DescribeClipEvents(events);
    ENGINE_CLIP_EVENT(events, AttackByTeeth_AnimationEvent);
    ENGINE_CLIP_EVENT(events, LastFrameOfDealth_AnimationEvent);
}

void Zorvan3D_CannibalPlant::OnFirstFrame() {
    Zorvan3D_IdleEnemy::OnFirstFrame();
    Zorvan3D_ObjectPooling::Init(_templateTeeth, _amounTeethInOneAttackWave, mListTeethBullets);
    Zorvan3D_ObjectPooling::Init(_templateWarning, _amounTeethInOneAttackWave,
                                 mListEffectsForWarningDamaggingAreaOfTeeth);
}

void Zorvan3D_CannibalPlant::Resetup() {
    mAnimationStateMachine->ReplaceClip(ANIMATION_CLIP_NAME, EffectRandom().Pick(_listIdleAnimationClips));
    Zorvan3D_IdleEnemy::Resetup();
}

void Zorvan3D_CannibalPlant::Idle() {
    // ControlTurretState calls this straight after the search, in the same frame. Without the
    // test, an attack that has just begun would lose its pose to the idle one.
    if (!mIsDetectedTarget) DoAnimation(State::Idle, EffectRandom().Range(SLOWEST_SWAY, 1.f));
}

void Zorvan3D_CannibalPlant::DoAnimation(State state, float speedAnim) {
    // Late callers cannot wake a dead plant: whatever pose they ask for, it gets the death one.
    if (mIsDeath) state = State::Death;
    mAnimationStateMachine->SetInteger(engine::Animator::STATE_PARAMETER, static_cast<int>(state));
    mAnimationStateMachine->SetSpeed(PoseWeapon(state) * speedAnim);
}

void Zorvan3D_CannibalPlant::CheckForStateOfDetectingTarget() {
    if (IsHeroWithin(mRangeAttack)) AimTarget();
    // Until the first attack has finished, the search runs each time; later it must wait for
    // IsReadyToAttack. The head keeps turning after a hero in range either way.
    if (!mIsPerformedFirstAttack || IsReadyToAttack()) Zorvan3D_IdleEnemy::CheckForStateOfDetectingTarget();
}

void Zorvan3D_CannibalPlant::AimTarget() {
    Zorvan3D_GameUtils::RotateGameObjectFollowTarget_OnlyAxisY(_tfmRotation, mHero->GetBodyPosition(),
                                                               _aimRotationSpeed);
}

void Zorvan3D_CannibalPlant::ControlListAttackEffect(bool isTurnOn) const {
    for (const auto& effect : _listAttackEffects) effect->SetEmission(isTurnOn);
}

void Zorvan3D_CannibalPlant::StartToRunAttackAnimation_AnimationEvent() {
    // Kept for the whole attack. A hero at 24 is bitten at; if he is at 26 when the bite lands, it
    // misses, and no teeth follow.
    mIsUsingRangedAttack = !IsHeroWithin(_maxDistanceToAttackByBite);
    ControlListAttackEffect(true);
}

void Zorvan3D_CannibalPlant::Attack_AnimationEvent() {
    if (mIsUsingRangedAttack) return;
    if (IsHeroWithin(_maxDistanceToAttackByBite)) mHero->BeingAttacked(GetDamageInfo(true));
    FinishUncountedAttack();
    ControlListAttackEffect(false);
}

void Zorvan3D_CannibalPlant::AttackByTeeth_AnimationEvent() {
    if (!mIsUsingRangedAttack) return;
    for (int i = 0; i < _amounTeethInOneAttackWave; ++i) SpitTooth();
    mStartTimeToWaitForNextAttack = engine::Time::Now();
    PlaySound(_audioClipAttackByTeeth);
    // A volley ends the spitting as a bite does: only a bite would stop it otherwise, and a hero who keeps his
    // distance would see the plant drool for good.
    ControlListAttackEffect(false);
}

void Zorvan3D_CannibalPlant::SpitTooth() {
    const auto tooth = Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateTeeth, mListTeethBullets, MAX_POOLED);
    if (!tooth) return;
    const auto scatter = [] { return engine::Random().Range(-TEETH_SCATTER, TEETH_SCATTER); };
    // Each tooth gets its own spot in a square of 40 by 40 round the hero's position, so a corner
    // lies about 28 away.
    const engine::Vector3 target = mHero->Object().Position() + engine::Vector3{scatter(), 0.f, scatter()};
    tooth->Object().SetPosition(_tfmPosShoot ? _tfmPosShoot->Position() : Object().Position());
    // The tooth and its warning mark get the same radius and target, and the two calls must change
    // together.
    tooth->ActivateNowWithTargetPosition(GetDamageInfo(), target, ExplosionRadius());
    tooth->SetExistDurations(0.f);
    const auto warning = Zorvan3D_ObjectPooling::GetObjectToSpawn(
        _templateWarning, mListEffectsForWarningDamaggingAreaOfTeeth, MAX_POOLED);
    // A tooth flies unmarked if this pool has none to give.
    if (warning) warning->Setup(ExplosionRadius(), &tooth->Object(), target);
}

void Zorvan3D_CannibalPlant::LastFrameOfAttack_AnimationEvent() {
    mIsPerformedFirstAttack = true;
    // In a wave of three the first two attacks stop here, and the plant stays in its attack state.
    if (!CountAttack()) return;
    LookAgain();
    FallBackToIdle();
}

void Zorvan3D_CannibalPlant::FallBackToIdle() {
    ChangeCurrentState(State::Idle);
    Idle();
}

// A plant killed in mid-attack stops spitting as it wilts.
void Zorvan3D_CannibalPlant::DealthEffect() {
    ControlListAttackEffect(false);
    DoAnimation(State::Death, 1.f);
    if (const auto body = GetComponent<engine::Collider>()) body->SetEnabled(false);
}

void Zorvan3D_CannibalPlant::LastFrameOfDealth_AnimationEvent() {
    mAnimationStateMachine->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace Zorvan3D::inline Entity
