#include "enemies/bosses/sumo_boss.h"

#include "core/config/level/boss_configurations.h"
#include "core/utils/aiming.h"
#include "core/utils/units.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "match/camera/camera_custom.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

constexpr int TRIGGER_STOMPING_ANIM = 11;
constexpr int TRIGGER_BOOT_TO_ROLLING_ANIM = 12;
constexpr int TRIGGER_ROLLING_ANIM = 13;
constexpr int TRIGGER_END_ROLLING_ANIM = 14;
constexpr float SHAKE_FREQUENCY = 5.f;
constexpr float STOMP_SECONDS = 1.5f;
constexpr engine::Vector3 BALL_DROP{0.f, 25.f, 0.f};
constexpr float BACKING_STEP = 0.5f;  // world units

}  // namespace

ENGINE_REGISTER(Zorvan3D_SumoBoss);

void Zorvan3D_SumoBoss::Describe(engine::Fields& fields) {
    SkillBoss::Describe(fields);
    ENGINE_FIELDS(fields, _audioclipForSkill_Stomping, _audioclipForSkill_Rolling, _audioClipStompingWhenSumoAppear,
                  _templateAppearEffect, _templateSkillStomping, _templateSkillRolling, _tfmFootIsUsedForStomping,
                  _listTransformsNeedToDisableIfPerformingForRollingSkill, _tfmWarningForRollingSkill, _shakeIntensity,
                  _shakeDurations);
    fields.Need(_templateAppearEffect, _templateSkillRolling, _listTransformsNeedToDisableIfPerformingForRollingSkill,
                _tfmWarningForRollingSkill);
}

void Zorvan3D_SumoBoss::DescribeClipEvents(engine::ClipEvents& events) {
    SkillBoss::DescribeClipEvents(events);
    ENGINE_CLIP_EVENT(events, OnGroundOfIdleState_AnimationEvent);
    ENGINE_CLIP_EVENT(events, PlayStompingSound_AnimationEvent);
    ENGINE_CLIP_EVENT(events, StartForBootForRollingAnim_AnimationEvent);
    ENGINE_CLIP_EVENT(events, LastFrameOfBootForRollingAnim_AnimationEvent);
    ENGINE_CLIP_EVENT(events, StartForRollingAnim_AnimationEvent);
    ENGINE_CLIP_EVENT(events, LastFrameOfEndRollingAnim_AnimationEvent);
}

void Zorvan3D_SumoBoss::OnCreate() {
    SkillBoss::OnCreate();
    if (const auto skills = _configurations.As<Zorvan3D_SumoBossConfigurations>()) {
        mStompingSkillInfo = skills->StompingSkill();
        mRollingSkillInfo = skills->RollingSkill();
        mMaxRangeOfRoll = GetRealDistanceFromCellDistance(skills->MaxRangeOfRollingSkill());
    }
}

void Zorvan3D_SumoBoss::OnFirstFrame() {
    SkillBoss::OnFirstFrame();
    _templateSkillStomping.Prepare();
    mRollingSkill = engine::Instantiate(&_templateSkillRolling->Object())->GetComponent<Zorvan3D_RollingSkill>();
    mRollingSkill->Object().SetActive(false);
    mAppearEffect = engine::Instantiate(_templateAppearEffect);
    mAppearEffect->SetActive(false);
}

// Curled up, it is only the ball, which hurts by nearness and meets nothing but walls. Its own body, carried along
// unseen, would bulldoze a hero who stands in the way into the wall behind. Should it get up on the hero all the same,
// it stays out of his way until he has stepped clear: he would otherwise be pressed into a wall that he cannot leave.
void Zorvan3D_SumoBoss::OnFrame() {
    SkillBoss::OnFrame();
    const bool isRolling = mRollingSkill->IsRolling();
    if (mIsPassingThroughHero && !isRolling && !IsOverlappingHero()) PassThroughHero(false);
}

void Zorvan3D_SumoBoss::PassThroughHero(bool isPassing) {
    mIsPassingThroughHero = isPassing;
    if (!mIsDeath) mRigidbody->SetDetectCollisions(!isPassing);
}

bool Zorvan3D_SumoBoss::IsOverlappingHeroAt(engine::Vector3 position) const {
    const auto body = GetComponent<engine::Collider>();
    const auto heroBody = mHero->GetComponent<engine::Collider>();
    const float apart = (body->WorldBounds().Size().x + heroBody->WorldBounds().Size().x) / 2.f;
    return engine::Distance(engine::WithY(position, 0.f), engine::WithY(mHero->Object().Position(), 0.f)) < apart;
}

// A ball that stops on the hero, or against a wall with him in between, would have the sumo get up inside him. It gets
// up short of him instead, back along the way that it rolled, which is ground that it has just crossed.
engine::Vector3 Zorvan3D_SumoBoss::ClearOfHero(engine::Vector3 landing) const {
    const engine::Vector3 back = -engine::Normalized(engine::WithY(Object().Forward(), 0.f));
    for (float gone = 0.f; gone < mMaxRangeOfRoll && IsOverlappingHeroAt(landing); gone += BACKING_STEP) {
        landing += back * BACKING_STEP;
    }
    return landing;
}

// A roll ends with its owner: the ball would otherwise go on hurting, and bring back the aura when it stops.
void Zorvan3D_SumoBoss::Dealth() {
    _tfmWarningForRollingSkill->SetActive(false);
    if (mRollingSkill->IsRolling()) mRollingSkill->EndRollingSkill();
    SkillBoss::Dealth();
}

const Zorvan3D_SkillInfo& Zorvan3D_SumoBoss::CurrentSkillInfo() const {
    return IsRollDue() ? mRollingSkillInfo : mStompingSkillInfo;
}

// Only death interrupts a roll: it is the roll's last clip that gives the boss its legs back.
void Zorvan3D_SumoBoss::DoAnimation(State state, float speedAnim) {
    if (!mIsBootForRollingSkill || mIsDeath) SkillBoss::DoAnimation(state, speedAnim);
}

void Zorvan3D_SumoBoss::DoSkillAnimation() {
    if (!IsRollDue()) return RequestClip(TRIGGER_STOMPING_ANIM);
    RequestClip(TRIGGER_BOOT_TO_ROLLING_ANIM);
    mPositionToAttack = mHero->Object().Position();
}

float Zorvan3D_SumoBoss::SpeedFactorOfClip(State state) {
    const float factor = PoseWeapon(state);
    return IsRollDue() ? 1.f : factor;
}

Zorvan3D_DamageInfo Zorvan3D_SumoBoss::GetDamageInfo() const {
    Zorvan3D_DamageInfo damage;
    damage.mImmediateDamage = ScaledBySkill(mDamage);
    damage.mDamageOverTime = mDamageOverTime;
    damage.mListAdverseEffects = mListAdverceEffectsFromSpecialSkills;
    damage.mIsDamageCausedByMelee = true;
    return damage;
}

void Zorvan3D_SumoBoss::ShakeCamera(float strength) const {
    if (const auto camera = engine::Find<Zorva3D_CameraCustom>()) {
        camera->ShakeCamera(strength * _shakeIntensity, strength * _shakeDurations, Object().Position(),
                            SHAKE_FREQUENCY);
    }
}

void Zorvan3D_SumoBoss::OnGroundOfIdleState_AnimationEvent() {
    ShakeCamera(2.f);
    mAppearEffect->SetPosition(Object().Position());
    mAppearEffect->SetActive(true);
}

void Zorvan3D_SumoBoss::StartToRunAttackAnimation_AnimationEvent() {
    SkillBoss::StartToRunAttackAnimation_AnimationEvent();
    // The looping clip comes round once more after the wave has ended; the boss must still turn while it winds up.
    SetLockRotationWhileAttack(mCurrentState == State::Attack);
    mPositionToAttack = mHero->Object().Position();
}

void Zorvan3D_SumoBoss::Attack_AnimationEvent() {
    SkillBoss::Attack_AnimationEvent();
    SpawnStompingSkill(GetDamageInfo());
    ShakeCamera(1.f);
}

void Zorvan3D_SumoBoss::SpawnStompingSkill(const Zorvan3D_DamageInfo& damageInfo) {
    PlaySound(_audioclipForSkill_Stomping);
    const auto stomp = _templateSkillStomping.TakeAt(_tfmFootIsUsedForStomping ? _tfmFootIsUsedForStomping->Position()
                                                                               : Object().Position());
    if (!stomp) return;
    RotateGameObject_OnlyAxisY(&stomp->Object(), Object().Position() - mPositionToAttack);
    stomp->SetDamageInfo(damageInfo);
    CallAfter(STOMP_SECONDS, [stomp] { stomp->Object().SetActive(false); });
}

void Zorvan3D_SumoBoss::LastFrameOfAttack_AnimationEvent() {
    SkillBoss::LastFrameOfAttack_AnimationEvent();
    SetLockRotationWhileAttack(false);
}

void Zorvan3D_SumoBoss::StartForBootForRollingAnim_AnimationEvent() {
    mIsBootForRollingSkill = true;
    _tfmWarningForRollingSkill->SetActive(true);
}

void Zorvan3D_SumoBoss::LastFrameOfBootForRollingAnim_AnimationEvent() {
    _tfmWarningForRollingSkill->SetActive(false);
    if (mIsDeath) return;  // killed while it wound up: it does not roll after its death
    RequestClip(TRIGGER_ROLLING_ANIM);
    PerformRollingSkill();
}

void Zorvan3D_SumoBoss::PerformRollingSkill() {
    PlaySound(_audioclipForSkill_Rolling);
    if (HasAgent()) {
        mNavigationAgent->SetStopped(true);
        mNavigationAgent->SetEnabled(false);
    }
    PassThroughHero(true);
    mRollingSkill->Object().SetActive(true);
    mRollingSkill->Setup(this, mHero, GetDamageInfo(), Object().Forward(), Object().Position() + BALL_DROP,
                         mMaxRangeOfRoll);
}

void Zorvan3D_SumoBoss::StartForRollingAnim_AnimationEvent() {
    SetLockRotationWhileAttack(true);
    ShowOrHideListTransformsNeedToDisableIfPerformingForRollingSkill(false);
}

void Zorvan3D_SumoBoss::EndRollingSkill(engine::Vector3 newPosition) {
    ShowOrHideListTransformsNeedToDisableIfPerformingForRollingSkill(true);
    if (!mIsDeath) RequestClip(TRIGGER_END_ROLLING_ANIM);  // a dead sumo keeps its death clip
    Object().SetPosition(ClearOfHero(newPosition));
}

void Zorvan3D_SumoBoss::LastFrameOfEndRollingAnim_AnimationEvent() {
    mIsBootForRollingSkill = false;
    SetLockRotationWhileAttack(false);
    ChangeCurrentState(State::ReloadAttack);
    SwapSkill();
    if (!mNavigationAgent) return;
    mNavigationAgent->SetEnabled(true);
    mNavigationAgent->SetStopped(false);
}

void Zorvan3D_SumoBoss::ShowOrHideListTransformsNeedToDisableIfPerformingForRollingSkill(bool isShow) const {
    for (const auto& part : _listTransformsNeedToDisableIfPerformingForRollingSkill) part->SetActive(isShow);
}

}  // namespace Zorvan3D::inline Entity
