#pragma once

#include "enemies/machines/machine_parts.h"
#include "enemies/stationary/idle_enemy.h"
#include "engine/physics/collider.h"
#include "match/effects/cartridge_case_effect.h"

namespace Zorvan3D::inline Entity {

// Two barrels on a mount that turns and tilts, firing in turn. Its animator has only the attack clip, and runs only
// while it may fire.
class Turret : public Zorvan3D_IdleEnemy {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void LastFrameOfAttack_AnimationEvent() override;
    virtual void Fire(const engine::SceneObject& muzzle, engine::Vector3 direction) = 0;
    void Idle() override;
    void SetFiring(bool isFiring) const;

    engine::Ref<engine::SceneObject> _tfmRotationAroundComponent;
    engine::Ref<engine::SceneObject> _tfmRotationDownUpComponent;

    MountedGun mGun;

private:
    struct Barrel {
        void Describe(engine::Fields& fields) {
            ENGINE_FIELDS(fields, _tfmPosShoot, _tfmShootDirection, _psCartridgeCaseEffect);
        }

        engine::Ref<engine::SceneObject> _tfmPosShoot;
        engine::Ref<engine::SceneObject> _tfmShootDirection;  // the point that it fires towards
        engine::Ref<Zorvan3D_CartridgeCaseEffectGameObject> _psCartridgeCaseEffect;
    };

    void OnCreate() override;
    void OnFirstFrame() override;

    void ControlTurretState() override;
    void DoAnimation(State state, float speedAnim) override;
    void StartToRunAttackAnimation_AnimationEvent() override;
    void Attack_AnimationEvent() override;
    void FallBackToIdle() override;
    void DealthEffect() override;

    Barrel _left;
    Barrel _right;
    engine::Vector3 _idleRotationSpeed{0.f, 0.5f, 0.f};  // degrees in a sixtieth of a second
    engine::Ref<engine::SceneObject> _tfmPlinth;
    engine::Ref<engine::Collider> _plinthCollider;  // solid while the turret stands

    Wreckage mWreckage;
    bool mIsAttackByRightGun = true;
};

}  // namespace Zorvan3D::inline Entity
