#pragma once

#include "enemies/stationary/turret.h"

namespace Zorvan3D::inline Entity {

// Follows the hero with its barrels and fires bursts along them, or hits him outright at arm's length.
class Zorvan3D_MachineGunTurret : public Turret {
    void AimTarget() override;
    void Fire(const engine::SceneObject& muzzle, engine::Vector3 direction) override;
};

// Raises its tubes to the sky, and launches rockets that come down on the hero. Once roused, it needs no sight of him.
class Zorvan3D_RocketTurret : public Turret {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Idle() override;
    void CheckForStateOfLockingTargetToAttack() override;
    void AimTarget() override;
    void Fire(const engine::SceneObject& muzzle, engine::Vector3 direction) override;
    void LastFrameOfAttack_AnimationEvent() override;

    engine::Vector3 _aimOffset{0.f, 600.f, 0.f};  // from halfway to the hero
    float _waitDurationsForMoveToTarget = 1.5f;   // seconds of climb

    engine::Vector3 mAimPosition;
};

}  // namespace Zorvan3D::inline Entity
