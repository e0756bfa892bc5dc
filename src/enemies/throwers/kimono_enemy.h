#pragma once

#include "enemies/base/base_enemy.h"

namespace Zorvan3D::inline Entity {

class Zorvan3D_KimonoWeapon;

// Throws its one fan, which comes back. It never waits for an attack to be allowed: its clips alone set its pace.
class Zorvan3D_KimonoEnemy : public Zorvan3D_BaseEnemy {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void ControlState() override;
    void CheckForContinuesAttack() override {}
    void Attack_AnimationEvent() override;
    void EndReloadAttack_AnimationEvent() override;

    void Throw();

    engine::Ref<engine::SceneObject> _templateKimonoWeapon;
    engine::Ref<engine::SceneObject> _tfmPosThrow;
    engine::Vector3 _offsetTarget;
    float _distanceThrowKimonoWeapon = 0.f;  // cells
    float _moveSpeed = 100.f;                // world units a physics step
    float _acceleration = 2.f;               // cells

    engine::Ref<Zorvan3D_KimonoWeapon> mKimonoWeapon;
};

}  // namespace Zorvan3D::inline Entity
