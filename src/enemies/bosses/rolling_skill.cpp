/*
 * Moves the ball of a roll and carries the sumo and a separate effect along with it. Setup resets
 * the state of the last roll and starts the timer; physics steps then drive the body, while frames
 * copy its position and test for the hit. Time, range and lost ground all end in EndRollingSkill,
 * which hands the landing point to the boss before it switches the ball off.
 */
#include "enemies/bosses/rolling_skill.h"

#include "core/sound/sound_manager.h"
#include "core/utils/aiming.h"
#include "enemies/bosses/sumo_boss.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

constexpr float LOST_DISTANCE = 1000.f;  // from anywhere that can be walked
constexpr float FLOOR_SEARCH_DEPTH = 100.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_RollingSkill);

void Zorvan3D_RollingSkill::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _audioclipForRollingEffect, _audioSourceForRollingEffect, _distanceCausedDamaging,
                  _existDurations, _movementSpeed, _customGravity, _templateEffectRollingSkill, _layerMaskOfStaticMap);
    fields.Need(_audioSourceForRollingEffect, _templateEffectRollingSkill);
}

void Zorvan3D_RollingSkill::OnCreate() {
    mRigidbody = GetComponent<engine::Rigidbody>();
    // Made once and used again for each roll. It is an object of its own, so OnFrame has to move
    // it after the ball.
    mSkillEffect = engine::Instantiate(_templateEffectRollingSkill);
    mListPSOfSkillEffect = mSkillEffect->GetComponentsInChildren<engine::ParticleSystem>();
    mSkillEffect->SetActive(false);
}

void Zorvan3D_RollingSkill::Setup(engine::Ref<Zorvan3D_SumoBoss> owner, engine::Ref<Zorvan3D_BaseHero> heroNeedToAttack,
                                  const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 movementDirection,
                                  engine::Vector3 posSpawn, float maxRange) {
    mSumoBoss = owner;
    mTarget = heroNeedToAttack;
    mDamageInfo = damageInfo;
    mMovementDirection = movementDirection;
    mBeganPositionToRoll = posSpawn;
    mMaxRange = maxRange;
    mIsDamaged = false;
    Object().SetPosition(posSpawn);
    RotateGameObject_OnlyAxisY(&Object(), movementDirection);
    const auto sounds = Zorvan3D_SoundManager::Instance;
    sounds->Play2DEffectSound(_audioSourceForRollingEffect, _audioclipForRollingEffect, posSpawn);
    StartRoutine(EndInTime());
    ControlListPSOfSkillEffect(true);
}

engine::Routine Zorvan3D_RollingSkill::EndInTime() {
    co_await engine::Seconds(_existDurations);
    EndRollingSkill();
}

void Zorvan3D_RollingSkill::OnFrame() {
    const engine::Vector3 position = Object().Position();
    mSkillEffect->SetPosition(position);
    RotateGameObject_OnlyAxisY(mSkillEffect, -mMovementDirection);
    mSumoBoss->Object().SetPosition(position);
    // After the hit the ball still carries the boss and the effect, but no longer tests the
    // distance.
    if (mIsDamaged) return;
    mIsDamaged = engine::Distance(position, mTarget->Object().Position()) <= _distanceCausedDamaging;
    if (mIsDamaged) mTarget->BeingAttacked(mDamageInfo);
}

// Going out of range and leaving the walkable ground end a roll alike, and a step that finds both ends it once: the
// boss lands once, and the ball is put away once.
void Zorvan3D_RollingSkill::OnPhysicsStep() {
    if (HasEndRollingSkill()) return EndRollingSkill();
    mRigidbody->SetAngularVelocity({mRigidbody->AngularVelocity().x, 0.f, 0.f});
    // The velocity is set anew at each step, so the fall does not speed up: at the default -100
    // the ball drops 25 units in a quarter of a second.
    mRigidbody->SetVelocity(engine::Normalized(mMovementDirection) * _movementSpeed + _customGravity);
}

bool Zorvan3D_RollingSkill::HasEndRollingSkill() const {
    // Measured in a straight line from the spawn point, drop included. A ball that has fallen 25
    // units and rolled 60 is 65 away, so a range of 65 ends the roll just past that point.
    return engine::Distance(Object().Position(), mBeganPositionToRoll) > mMaxRange ||
           !engine::NearestMeshPoint(Object().Position(), LOST_DISTANCE);
}

void Zorvan3D_RollingSkill::EndRollingSkill() {
    // If no floor lies within 100 units below, the boss lands at the ball's own position.
    const auto floor = engine::Raycast(Object().Position(), -engine::UP, FLOOR_SEARCH_DEPTH, _layerMaskOfStaticMap);
    mSumoBoss->EndRollingSkill(floor ? floor->point : Object().Position());
    _audioSourceForRollingEffect->Stop();
    ControlListPSOfSkillEffect(false);
    Object().SetActive(false);
}

void Zorvan3D_RollingSkill::ControlListPSOfSkillEffect(bool isTurnOn) const {
    if (isTurnOn) mSkillEffect->SetActive(true);
    for (const auto& layer : mListPSOfSkillEffect) {
        // Turning off only ends the looping. The effect object stays active, so that its layers
        // can play out their last cycle.
        layer->SetLoop(isTurnOn);
        if (isTurnOn) layer->Play();
    }
}

}  // namespace Zorvan3D::inline Entity
