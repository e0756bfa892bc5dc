/*
 * Lobs a grenade on an arc fixed at activation and lets the base class say when it is down. Each
 * frame moves and tumbles it and widens the warning disc; the base's Move starts Land once the
 * target is near, and Land waits out the fuse, sets off the blast and retires the grenade. The
 * radius given at activation sizes disc, blast and burning ground alike. The caller must place the
 * grenade before activating it, since the arc starts from where it stands.
 */
#include "match/projectiles/grenade.h"

#include "core/utils/particles.h"
#include "enemies/hazards/burning_effect.h"
#include "enemies/hazards/damaging_explosion.h"
#include "engine/particles/particle_system.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/time.h"
#include "match/effects/effect_random.h"
#include "match/projectiles/projectile_effects.h"

namespace Zorvan3D::inline Entity {
namespace {

constexpr float DISTANCE_TO_TARGET_FOR_ALLOW_DISABLE_OBJECT = 1.f;
constexpr float DISTANCE_DEFAULT = 5.f;
// Turns the speed into the share of the arc flown in a second, so distance plays no part: a speed
// of 50 gives 0.5, a flight of two seconds.
constexpr float SPEED_FOR_ONE_SECOND_OF_FLIGHT = 100.f;
constexpr float MAX_TUMBLE = 10.f;
constexpr float TUMBLES_IN_A_SECOND = 60.f;
constexpr float WARNING_HEIGHT = 0.3f;
constexpr float BLAST_LIFT = 0.1f;

float RandomTumble() {
    return EffectRandom().Range(-MAX_TUMBLE, MAX_TUMBLE);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_Grenade);

void Zorvan3D_Grenade::Describe(engine::Fields& fields) {
    ThrownBullet::Describe(fields);
    ENGINE_FIELDS(fields, _isRotationWhileMoving, _explosionAudioClip, _landingAudioClip, _prefabExplosionEffect,
                  _prefabBurningEffect, _mrWarningRadiusOfExplosion, _speedLerpForWarningRadius, _explosionRadius,
                  _shakeIntensity, _shakeDurations, _parabolHeightDefault, _maxHeight, _psEffectForMovementOfGrenade);
    fields.Need(_prefabExplosionEffect);
}

void Zorvan3D_Grenade::OnCreate() {
    mExplosionEffect = MakeSpare(_prefabExplosionEffect);
    mBurningEffect = MakeSpare(_prefabBurningEffect);
}

void Zorvan3D_Grenade::ActivateNowWithTargetPosition(const Zorvan3D_DamageInfo& damageInfo,
                                                     engine::Vector3 targetPosition, float explosionRadius) {
    _explosionRadius = explosionRadius;
    if (_isRotationWhileMoving) mRotationWhenMove = {RandomTumble(), RandomTumble(), RandomTumble()};
    if (_mrWarningRadiusOfExplosion) {
        // Explode switched the disc off and the last throw left it grown, so both are reset here.
        _mrWarningRadiusOfExplosion->SetEnabled(true);
        _mrWarningRadiusOfExplosion->Object().SetLocalScale(engine::ZERO);
    }
    const engine::Vector3 start = Object().Position();
    // The height rises with the throw until the cap. With the default fields, 10 units give 10 *
    // 3.5 / 5 = 7, and beyond about 57 units it stays at 40.
    const float apex =
        std::min(engine::Distance(start, targetPosition) * _parabolHeightDefault / DISTANCE_DEFAULT, _maxHeight);
    const Arc arc(start, targetPosition, apex, _movementSpeed / SPEED_FOR_ONE_SECOND_OF_FLIGHT);
    Throw(damageInfo, arc, DISTANCE_TO_TARGET_FOR_ALLOW_DISABLE_OBJECT);
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_psEffectForMovementOfGrenade);
}

// The fuse does not stop this: Land sets no flag before its wait, so the disc goes on growing
// until the blast.
void Zorvan3D_Grenade::OnFrame() {
    if (mIsDisabled) return;
    Move();
    // A drawn value of 10 makes 600 degrees a second at any frame rate.
    Object().Rotate(mRotationWhenMove * (TUMBLES_IN_A_SECOND * engine::Time::SmoothDelta()));
    if (_mrWarningRadiusOfExplosion) GrowWarning();
}

// The disc is a child, and so has to be laid back on the floor after every move.
void Zorvan3D_Grenade::GrowWarning() const {
    engine::SceneObject& disc = _mrWarningRadiusOfExplosion->Object();
    disc.SetPosition(engine::WithY(TargetPosition(), WARNING_HEIGHT));
    disc.SetForward(engine::DOWN);
    const engine::Vector3 fullSize(2.f * _explosionRadius);
    // Covers a share of what is left, so the disc spreads quickly and then slows: at speed 2 and a
    // frame of 0.02 seconds, 4 percent of the rest.
    disc.SetLocalScale(engine::Lerp(disc.LocalScale(), fullSize, _speedLerpForWarningRadius * engine::Time::Delta()));
}

engine::Routine Zorvan3D_Grenade::Land() {
    PlaySoundAt(_landingAudioClip, Object().Position());
    co_await engine::Seconds(_existDurations);
    Explode();
    DisableGameobject();
}

void Zorvan3D_Grenade::Explode() const {
    const engine::Vector3 position = Object().Position();
    // The warning goes when the blast comes, and does not linger over it while the grenade fades.
    if (_mrWarningRadiusOfExplosion) _mrWarningRadiusOfExplosion->SetEnabled(false);
    ShowAt(mExplosionEffect->Object(), position + engine::UP * BLAST_LIFT);
    mExplosionEffect->Activate(mDamageInfo, _explosionRadius);
    ShakeCamera();
    PlaySoundAt(_explosionAudioClip, position);
    // Null for a kind without burning ground, since MakeSpare passes a missing template through.
    if (mBurningEffect) {
        ShowAt(mBurningEffect->Object(), position);
        mBurningEffect->Activate(mDamageInfo, _explosionRadius);
    }
}

void Zorvan3D_Grenade::ShakeCamera() const {
    ShakeCameraForBlast(_shakeIntensity, _shakeDurations, Object().Position());
}

}  // namespace Zorvan3D::inline Entity
