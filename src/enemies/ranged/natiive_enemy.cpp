/*
 * Adds a roll to what the gunman does. SetDodgeState starts it if the cooldown allows; clip events
 * then push the body and end the roll, with a timer behind them in case the last event does not
 * come. The start time serves three checks: the cooldown, the length of the roll, and which poses
 * may play meanwhile. ChangeCurrentState takes the body back from physics, so each way out of a
 * roll must go through it.
 */
#include "enemies/ranged/natiive_enemy.h"

#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_NatiiveEnemy);

void Zorvan3D_NatiiveEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_RangerEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _forceForDodge, _cooldownDodge, _dodgeDurations);
}

void Zorvan3D_NatiiveEnemy::DescribeClipEvents(engine::ClipEvents& events) {
    Zorvan3D_RangerEnemy::DescribeClipEvents(events);
    ENGINE_CLIP_EVENT(events, ActiveMovementWhileDodging_AnimationEvent);
    ENGINE_CLIP_EVENT(events, LastFrameOfDodge_AnimationEvent);
}

void Zorvan3D_NatiiveEnemy::Resetup() {
    Zorvan3D_RangerEnemy::Resetup();
    // So far back that the first roll needs no wait and DoAnimation holds no pose back.
    mBeganTimeOfDodge = -engine::INFINITE;
}

void Zorvan3D_NatiiveEnemy::SetDodgeState() {
    if (_isEnemyCanDodge && CanDodge() && !IsDodging()) Dodge();
}

// A frozen or stunned one would never finish its roll, and no bullet could touch it until it woke.
bool Zorvan3D_NatiiveEnemy::CanDodge() const {
    return mIsDetectedTarget && !mBeingFreezed && !mBeingStuned &&
           engine::Time::Now() - mBeganTimeOfDodge > _cooldownDodge;
}

// Over a fallen hero the roll is refused, and the body stays in the agent's hands.
void Zorvan3D_NatiiveEnemy::Dodge() {
    mBeganTimeOfDodge = engine::Time::Now();
    ChangeCurrentState(State::Dodge);
    if (!IsDodging()) return;
    DoAnimation(State::Dodge, 1.f);
    mRigidbody->SetKinematic(false);
}

void Zorvan3D_NatiiveEnemy::ActiveMovementWhileDodging_AnimationEvent() {
    // Up to 45 degrees to either side of straight ahead. The sum is not normalized, so with the
    // default force the impulse grows from 150 straight ahead to about 212 at the widest.
    const engine::Vector3 direction = Object().Forward() + Object().Right() * engine::Random().Range(-1.f, 1.f);
    mRigidbody->AddImpulse(direction * _forceForDodge);
    Rotate(direction, _rotateSpeedWhenAttacking);
}

void Zorvan3D_NatiiveEnemy::LastFrameOfDodge_AnimationEvent() {
    PerformNextStateIfEndedDodggingState();
}

void Zorvan3D_NatiiveEnemy::ControlState() {
    if (!IsDodging()) return Zorvan3D_RangerEnemy::ControlState();
    DoAnimation(State::Dodge, 1.f);
    if (IsEndedDodggingState()) PerformNextStateIfEndedDodggingState();
}

bool Zorvan3D_NatiiveEnemy::IsEndedDodggingState() const {
    return engine::Time::Now() - mBeganTimeOfDodge > _dodgeDurations;
}

void Zorvan3D_NatiiveEnemy::PerformNextStateIfEndedDodggingState() {
    if (IsDodging()) AttackOrChase();
}

// However the roll ends, a blast and death included, physics lets go.
void Zorvan3D_NatiiveEnemy::ChangeCurrentState(State newState) {
    const bool wasDodging = IsDodging();
    Zorvan3D_RangerEnemy::ChangeCurrentState(newState);
    if (wasDodging) mRigidbody->SetKinematic(true);
}

void Zorvan3D_NatiiveEnemy::DoAnimation(State state, float speedAnim) {
    // For the length of a roll other poses are refused, even once its state has ended: if the
    // clip's last event comes at 0.6 of the 0.8 seconds, a new pose waits for 0.2 more.
    if (state == State::Dodge || state == State::Death || IsEndedDodggingState()) {
        Zorvan3D_RangerEnemy::DoAnimation(state, speedAnim);
    }
}

}  // namespace Zorvan3D::inline Entity
