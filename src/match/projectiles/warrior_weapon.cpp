/*
 * Throws a weapon on an arc at a marked spot, with one hit on the way. OnFrame moves it and sweeps
 * each step until Damaging marks it spent; the base's Move starts Land near the spot, which
 * replaces the warning with an impact and, after a wait, shows cracked ground. In OnFrame and
 * Damaging, mIsDisabled means that the hit is used up, not that the flight is over.
 */
#include "match/projectiles/warrior_weapon.h"

#include "core/utils/particles.h"
#include "engine/particles/particle_system.h"
#include "match/effects/disable_gameobject.h"
#include "match/effects/warning_area_of_explosion.h"
#include "match/projectiles/projectile_effects.h"
#include "match/projectiles/sweep.h"

namespace Zorvan3D::inline Entity {
namespace {

constexpr float DISTANCE_TO_TARGET_FOR_ALLOW_DISABLE_OBJECT = 0.05f;
constexpr float PARABOL_HEIGHT_DEFAULT = 3.5f;  // for each DISTANCE_DEFAULT of the throw
constexpr float DISTANCE_DEFAULT = 5.f;
constexpr float MAX_HEIGHT = 35.f;
// Ten times BULLET_RADIUS, so passing close to a victim counts as a hit.
constexpr float HIT_RADIUS = 5.f;
constexpr float WARNING_RADIUS = 10.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_WarriorWeapon);

void Zorvan3D_WarriorWeapon::Describe(engine::Fields& fields) {
    ThrownBullet::Describe(fields);
    ENGINE_FIELDS(fields, _psEffectForMovementOfWarriorWeapon, _psCrackedHitGround, _warningRadiusOfExplosion,
                  _prefabEffectOfWarriorWeaponCollidedWithStaticMap, _layerMaskForAllowingToCollision);
    fields.Need(_psCrackedHitGround, _warningRadiusOfExplosion, _prefabEffectOfWarriorWeaponCollidedWithStaticMap);
}

void Zorvan3D_WarriorWeapon::OnCreate() {
    mEffectOfWarriorWeaponCollidedWithStaticMap = MakeSpare(_prefabEffectOfWarriorWeaponCollidedWithStaticMap);
    mPsCrackedHitGround = MakeSpare(_psCrackedHitGround);
    mWarningRadiusOfExplosion = MakeSpare(_warningRadiusOfExplosion);
}

// The radius passed in has no effect; WARNING_RADIUS sizes the mark on the ground.
void Zorvan3D_WarriorWeapon::ActivateNowWithTargetPosition(const Zorvan3D_DamageInfo& damageInfo,
                                                           engine::Vector3 targetPosition, float) {
    const engine::Vector3 start = Object().Position();
    // A throw at its own feet would divide by nothing; it lands at once instead.
    const float distance = std::max(engine::Distance(start, targetPosition), engine::NEGLIGIBLE_LENGTH);
    // A throw of 10 units rises 10 * 3.5 / 5 = 7, and from 50 units on the height stays at 35.
    const float apex = std::min(distance * PARABOL_HEIGHT_DEFAULT / DISTANCE_DEFAULT, MAX_HEIGHT);
    // The rate falls as the distance grows, so a longer throw takes longer: at a speed of 20, one
    // of 40 units gets a rate of 0.5 and takes two seconds.
    Throw(damageInfo, Arc(start, targetPosition, apex, _movementSpeed / distance),
          DISTANCE_TO_TARGET_FOR_ALLOW_DISABLE_OBJECT);
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_psEffectForMovementOfWarriorWeapon);
    mWarningRadiusOfExplosion->Object().SetActive(true);
    mWarningRadiusOfExplosion->Setup(WARNING_RADIUS, &Object(), targetPosition);
}

void Zorvan3D_WarriorWeapon::OnFrame() {
    const engine::Vector3 before = Object().Position();
    // Move comes before the check because it also starts Land: a spent weapon that stopped here
    // would never land or be retired.
    Move();
    if (mIsDisabled) return;
    const Sweep sweep{
        .from = before, .to = Object().Position(), .layers = _layerMaskForAllowingToCollision, .radius = HIT_RADIUS};
    if (const auto contact = sweep.FirstContact()) Damaging(*contact->collider, contact->point);
}

// Spent, it still flies on to its spot.
void Zorvan3D_WarriorWeapon::Damaging(const engine::Collider& targetCollider, engine::Vector3 hitPoint) {
    // A contact that fits neither branch leaves the weapon live for the next frame.
    if (IsStaticMap(targetCollider)) {
        mIsDisabled = true;
        ShowImpact(mEffectOfWarriorWeaponCollidedWithStaticMap, hitPoint, mMovementDirection);
    } else if (!_isBulletSpanwedByHero && IsOpponent(targetCollider)) {
        mIsDisabled = true;
        HurtHero(targetCollider, hitPoint);
    }
}

engine::Routine Zorvan3D_WarriorWeapon::Land() {
    ShowImpact(mEffectOfWarriorWeaponCollidedWithStaticMap, Object().Position(), mMovementDirection);
    mWarningRadiusOfExplosion->Object().SetActive(false);
    co_await engine::Seconds(_existDurations);
    // The crack is shown where the weapon stands after the wait. As a root of the scene it remains
    // once the weapon is retired.
    ShowAt(mPsCrackedHitGround->Object(), Object().Position());
    mPsCrackedHitGround->Replay();
    DisableGameobject();
}

}  // namespace Zorvan3D::inline Entity
