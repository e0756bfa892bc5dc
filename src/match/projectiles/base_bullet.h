#pragma once

#include "core/records/damage_info.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Drawable;
class ParticleSystem;
}  // namespace engine

namespace Zorvan3D::inline Entity {

// Whatever flies and hurts on arrival. Its owner takes it from a pool, places it, and launches it in one of two ways.
// When the flight is over it lingers until its trail has faded, and then returns to the pool by deactivating itself.
class Zorvan3D_BaseBullet : public engine::Component {
public:
    static constexpr int MAX_POOLED = 1000;

    void Describe(engine::Fields& fields) override;

    // The direction may have any length, and the speed is in world units a second.
    virtual void ActivateNowWithMovementDirection(const Zorvan3D_DamageInfo& damageInfo,
                                                  engine::Vector3 movementDirection, float movementSpeed);
    virtual void ActivateNowWithTargetPosition(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 targetPosition,
                                               float explosionRadius);

    // These two follow a launch. For what is thrown, the seconds are the wait after landing.
    void SetExistDurations(float existDurations) { _existDurations = existDurations; }
    // For a ricochet or a splinter, which starts inside the enemy that was struck.
    void Ignore(engine::Ref<engine::SceneObject> victim) { mIgnored = victim; }

    bool IsFlyingAtHero() const { return !mIsDisabled && !_isBulletSpanwedByHero; }
    engine::Vector3 Velocity() const { return mMovementDirection * _movementSpeed; }

protected:
    virtual void Move();
    // Ends the flight.
    virtual void DisableGameobject();

    void BeginFlight(const Zorvan3D_DamageInfo& damageInfo);
    void Head(engine::Vector3 direction);

    static bool IsStaticMap(const engine::Collider& collider);
    // An enemy for the hero's projectiles, and the hero for all others.
    bool IsOpponent(const engine::Collider& collider) const;
    void Hurt(const engine::Collider& victim, engine::Vector3 hitPoint) const;
    void HurtHero(const engine::Collider& victim, engine::Vector3 hitPoint) const;
    void SpawnDropBloodEffectByGun(engine::Vector3 posSpawn) const;
    void ReportMiss() const;

    float _existDurations = 1.f;  // seconds
    float _movementSpeed = 50.f;
    bool _isBulletSpanwedByHero = true;

    bool mIsDisabled = true;  // not in flight
    engine::Vector3 mMovementDirection;
    Zorvan3D_DamageInfo mDamageInfo;
    engine::Ref<engine::SceneObject> mIgnored;

private:
    engine::Routine CheckExistDurationsToDisableGameobject(float existDurations);
    engine::Routine WaitForBulletPathEffectUntilDisableGameobject();

    float _waitDurationsToStopEffectForBulletPath = 1.f;
    bool _isRotateFollowDirection = false;
    bool _isDisableModelAtSameTimeWithBulletPath = false;  // the body stays in view while the trail fades
    engine::Ref<engine::ParticleSystem> _psEffectForBulletPath;
    engine::Ref<engine::Drawable> _model;
};

}  // namespace Zorvan3D::inline Entity
