/*
 * Takes a projectile from its launch to its return to the pool. A launch stores the damage, marks
 * the projectile as in flight, shows its body and trail, and starts a countdown. The flight ends
 * through DisableGameobject, called by a derived class or by the countdown, and the object stays
 * active until the trail's wait is over. The flag mIsDisabled ties these together, for it tells
 * the countdown that the flight has already ended.
 */
#include "match/projectiles/base_bullet.h"

#include "core/utils/particles.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "match/effects/effect_manager.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

void Zorvan3D_BaseBullet::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _existDurations, _movementSpeed, _waitDurationsToStopEffectForBulletPath,
                  _isBulletSpanwedByHero, _isRotateFollowDirection, _isDisableModelAtSameTimeWithBulletPath,
                  _psEffectForBulletPath, _model);
}

void Zorvan3D_BaseBullet::ActivateNowWithMovementDirection(const Zorvan3D_DamageInfo& damageInfo,
                                                           engine::Vector3 movementDirection, float movementSpeed) {
    BeginFlight(damageInfo);
    Head(movementDirection);
    // Replaces the described speed, and stays in force on a reused projectile until something sets
    // another.
    _movementSpeed = movementSpeed;
    StartRoutine(CheckExistDurationsToDisableGameobject(_existDurations));
}

// Sets neither heading nor speed and ignores the target and the radius; a class that is thrown
// must work out its own path.
void Zorvan3D_BaseBullet::ActivateNowWithTargetPosition(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3, float) {
    BeginFlight(damageInfo);
    StartRoutine(CheckExistDurationsToDisableGameobject(_existDurations));
}

void Zorvan3D_BaseBullet::BeginFlight(const Zorvan3D_DamageInfo& damageInfo) {
    mDamageInfo = damageInfo;
    mIsDisabled = false;
    // Cleared at each launch, or a reused projectile would still spare the victim of an earlier
    // flight. Ignore must therefore be called after the launch, not before it.
    mIgnored = nullptr;
    // The body comes back at the launch, not at the end of the fade: a projectile put away while it fades, with its
    // owner's object, would otherwise fly its next flight unseen. The path effect comes back at every launch too, also
    // at a throw: the end of each flight switches it off, and a reused grenade would otherwise fly without its fuse.
    if (_model) _model->SetEnabled(true);
    Zorvan3D_GameUtils::ControlEnableEmissionModule(_psEffectForBulletPath, true);
}

void Zorvan3D_BaseBullet::Head(engine::Vector3 direction) {
    // Unit length lets the speed alone set the pace: (3, 0, 4) becomes (0.6, 0, 0.8). A zero
    // direction gives no heading to face, so the object keeps the rotation it had.
    mMovementDirection = engine::Normalized(direction);
    if (_isRotateFollowDirection && mMovementDirection != engine::ZERO) Object().SetForward(mMovementDirection);
}

void Zorvan3D_BaseBullet::Move() {
    Object().Move(mMovementDirection * (_movementSpeed * engine::Time::Delta()));
}

void Zorvan3D_BaseBullet::DisableGameobject() {
    // Set at once rather than after the fade, because the object remains active meanwhile and
    // could still touch something.
    mIsDisabled = true;
    StartRoutine(WaitForBulletPathEffectUntilDisableGameobject());
}

engine::Routine Zorvan3D_BaseBullet::CheckExistDurationsToDisableGameobject(float existDurations) {
    co_await engine::Seconds(existDurations);
    // A hit has already ended the flight, so it must not be reported as a miss, nor the fade
    // started a second time.
    if (mIsDisabled) co_return;
    ReportMiss();
    DisableGameobject();
}

engine::Routine Zorvan3D_BaseBullet::WaitForBulletPathEffectUntilDisableGameobject() {
    // When the flag is set the body is left alone here, and vanishes with the whole object after
    // the wait.
    if (_model && !_isDisableModelAtSameTimeWithBulletPath) _model->SetEnabled(false);
    Zorvan3D_GameUtils::ControlEnableEmissionModule(_psEffectForBulletPath, false);
    co_await engine::Seconds(_waitDurationsToStopEffectForBulletPath);
    Object().SetActive(false);
}

bool Zorvan3D_BaseBullet::IsStaticMap(const engine::Collider& collider) {
    return collider.Object().HasTag("S_Map");
}

bool Zorvan3D_BaseBullet::IsOpponent(const engine::Collider& collider) const {
    return collider.Object().HasTag(_isBulletSpanwedByHero ? "Enemy" : "Player");
}

void Zorvan3D_BaseBullet::Hurt(const engine::Collider& victim, engine::Vector3 hitPoint) const {
    // A collider whose object has no Zorvan3D_IDamage is passed over without effect.
    const auto entry = victim.GetComponent<Zorvan3D_IDamage>();
    if (entry) entry->BeingAttacked(mDamageInfo, hitPoint, mMovementDirection);
}

void Zorvan3D_BaseBullet::HurtHero(const engine::Collider& victim, engine::Vector3 hitPoint) const {
    Hurt(victim, hitPoint);
    const auto hero = victim.GetComponent<Zorvan3D_BaseHero>();
    // The blood starts at the hero's body position, wherever he was struck; the hit point serves
    // if the collider's object does not hold the hero component.
    SpawnDropBloodEffectByGun(hero ? hero->GetBodyPosition() : hitPoint);
}

void Zorvan3D_BaseBullet::SpawnDropBloodEffectByGun(engine::Vector3 posSpawn) const {
    constexpr float BLOOD_DURATIONS = 3.f;
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnDropBloodEffectByKindAccordingDirection(BloodDropKind::BloodSmallCloseDistanceDrop, posSpawn,
                                                          Object().EulerAngles(), BLOOD_DURATIONS);
}

void Zorvan3D_BaseBullet::ReportMiss() const {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    // Enemy projectiles that run out of time leave the hero's record of misses untouched.
    if (hub && _isBulletSpanwedByHero) hub->SetIsHeroMissedForDamaging(true);
}

}  // namespace Zorvan3D::inline Entity
