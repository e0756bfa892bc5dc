/*
 * Ties a laser to the gunman's aim and fires along the barrel instead of at the hero. The aim
 * event starts the laser with a callback that locks the turning; the attack event hides the laser,
 * and the end of the reload unlocks the turning again. Leaving the attack or dying also puts the
 * laser out.
 */
#include "enemies/ranged/sniper_enemy.h"

#include "engine/base/color.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr engine::Color TRACKING_COLOR{1.f, 0.92156863f, 0.015686275f, 1.f};
constexpr engine::Color LOCKED_COLOR{1.f, 0.f, 0.f, 1.f};
constexpr float AIM_DISTANCE = 100.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_SniperEnemy);

void Zorvan3D_SniperEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_RangerEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _customLineRenderer, _audioClipAIM);
    fields.Need(_customLineRenderer);
}

engine::Vector3 Zorvan3D_SniperEnemy::GetTargetPosition() const {
    // A point 100 ahead of the muzzle, so a hero who has stepped aside since the turning was
    // locked is no longer aimed at.
    return Muzzle().Position() + Muzzle().Forward() * AIM_DISTANCE;
}

void Zorvan3D_SniperEnemy::FrameForAIMState_AnimationEvent() {
    Zorvan3D_RangerEnemy::FrameForAIMState_AnimationEvent();
    if (!mIsAimming) return;
    PlaySound(_audioClipAIM);
    _customLineRenderer->Setup(_tfmPosShoot, TRACKING_COLOR, LOCKED_COLOR, mAIMDurations,
                               {this, [this] { SetLockRotationWhileAttack(true); }});
    _customLineRenderer->SetActiveForLineRenderer(true);
}

void Zorvan3D_SniperEnemy::Attack_AnimationEvent() {
    Zorvan3D_RangerEnemy::Attack_AnimationEvent();
    HideLaser();
}

void Zorvan3D_SniperEnemy::EndReloadAttack_AnimationEvent() {
    Zorvan3D_RangerEnemy::EndReloadAttack_AnimationEvent();
    SetLockRotationWhileAttack(false);
}

// One that loses the hero while aiming must not patrol with its laser on.
void Zorvan3D_SniperEnemy::ChangeCurrentState(State newState) {
    Zorvan3D_RangerEnemy::ChangeCurrentState(newState);
    // The state that was really entered counts, since the base may settle on another than the one
    // asked for.
    if (mCurrentState != State::Attack) HideLaser();
}

void Zorvan3D_SniperEnemy::Dealth() {
    Zorvan3D_RangerEnemy::Dealth();
    _customLineRenderer->SetEnabled(false);
}

void Zorvan3D_SniperEnemy::HideLaser() const {
    _customLineRenderer->SetActiveForLineRenderer(false);
}

}  // namespace Zorvan3D::inline Entity
