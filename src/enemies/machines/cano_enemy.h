#pragma once

#include "enemies/base/base_enemy.h"
#include "enemies/machines/machine_parts.h"

namespace Zorvan3D::inline Entity {

// The armoured vehicle. It drives round a loop of points, and fires straight along its two barrels once its turret has
// come round to the hero. Nothing pushes it, and it leaves no loot.
class Zorvan3D_CanoEnemy : public Zorvan3D_BaseEnemy {
public:
    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override;

    engine::Vector3 GetHeadPosition() const override { return GetBodyPosition(); }
    engine::Vector3 GetBodyPosition() const override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void PatrolWhenJustNotDetectedTarget() override;
    void ChaseTargetWhenJustDetected() override;
    void Rotate(engine::Vector3 direction, float rotateSpeed) override;
    void CheckForContinuesAttack() override;
    void LeftShoot_AnimationEvent() { PerformDamagging(_tfmLeftShootPos); }
    void RightShoot_AnimationEvent() { PerformDamagging(_tfmRightShootPos); }
    void PerformDamagging(engine::Ref<engine::SceneObject> gun);

    engine::Routine AddForceToRigidbody(engine::Vector3, float, float) override { co_return; }
    engine::Routine TurnOffPhysic(engine::Ref<engine::Rigidbody>) override { co_return; }
    void Dealth() override;
    engine::Routine TurnOffChildsColliders();

    engine::Ref<engine::SceneObject> _bodyWeapon;
    engine::Ref<engine::SceneObject> _tfmEye;
    engine::Ref<engine::SceneObject> _tfmLeftShootPos;
    engine::Ref<engine::SceneObject> _tfmRightShootPos;
    engine::Ref<engine::SceneObject> _tfmRotationAroundComponent;
    engine::Ref<engine::SceneObject> _tfmRotationDownUpComponent;
    std::vector<engine::Ref<engine::SceneObject>> _tfmListMovePos;
    float _heightSize = 25.f;
    float _widthSize = 20.f;
    float _aimRotationSpeed = 1.5f;
    float _maxAngleToAllowTurretCanLockTarget = 15.f;  // degrees to either side
    Zorvan3D_AudioClipData _audioClipIfBeDestroyed;

    MountedGun mGun;  // both its pools start at the gun's _amountInitBullets, as a turret's do
    Wreckage mWreckage;
    std::vector<engine::Vector3> mListPatrolsPaths;
    std::size_t mCurrentPatrolPathIndex = 0;
};

}  // namespace Zorvan3D::inline Entity
