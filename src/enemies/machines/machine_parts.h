#pragma once

#include "core/records/damage_info.h"
#include "core/utils/object_pooling.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "match/effects/follow_target_gameobject.h"
#include "match/projectiles/normal_bullet.h"

namespace Zorvan3D::inline Entity {

// The bullets and muzzle flashes of a vehicle or a turret. Its fields are authored as its owner's own.
class MountedGun {
public:
    void Describe(engine::Fields& fields);

    void Prepare();
    // Empty when every bullet is in flight.
    engine::Ref<Zorvan3D_NormalBullet> Fire(const engine::SceneObject& muzzle, engine::Vector3 direction,
                                            const Zorvan3D_DamageInfo& damageInfo);
    void Flash(engine::SceneObject& muzzle, engine::Vector3 direction);

private:
    engine::Ref<engine::SceneObject> _templateBullet;
    engine::Ref<engine::SceneObject> _templateShootEffect;
    int _amountInitBullets = 10;
    float _existDurationForShootEffect = 0.25f;        // seconds
    float _movementSpeedOfBullet_CellsInSecond = 3.f;  // world units a physics step, despite its name

    Pool<Zorvan3D_NormalBullet> mListBullets;
    Pool<Zorvan3D_FollowTargetGameobject> mListShootEffects;
};

// The pieces that a machine bursts into, and the explosion that throws them. Its fields are authored as its owner's.
class Wreckage {
public:
    static constexpr float TUMBLING_SECONDS = 3.f;

    void Describe(engine::Fields& fields);

    void HideEffects() const;
    // The pieces must have been handed to physics.
    void Burst() const;
    const std::vector<engine::Ref<engine::Rigidbody>>& Pieces() const { return _listChildRigidbodies; }

private:
    std::vector<engine::Ref<engine::Rigidbody>> _listChildRigidbodies;
    std::vector<engine::Ref<engine::ParticleSystem>> _listDealthEffects;
    engine::Vector3 _minForce{-50.f, 0.f, -50.f};
    engine::Vector3 _maxForce{50.f, 20.f, 50.f};
    engine::Vector3 _minTorque{-25.f, -25.f, -25.f};
    engine::Vector3 _maxTorque{25.f, 25.f, 25.f};
};

}  // namespace Zorvan3D::inline Entity
