#pragma once

#include <vector>

#include "match/projectiles/base_bullet.h"

namespace Zorvan3D {
class Zorva3D_DisableGameobject;
}

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseEnemy;

// A boomerang. It gathers speed on its way out, turns at a set distance or at a wall, and comes back as far as it
// went. Each leg has one hit. It is never pooled: between throws it waits, unseen, where it stopped.
class Zorvan3D_KimonoWeapon : public Zorvan3D_BaseBullet {
public:
    void Describe(engine::Fields& fields) override;

    void SetupOwnedKimonoWeapon(engine::Ref<Zorvan3D_BaseEnemy> owned) { mOwnedKimonoWeaponEnemy = owned; }
    void SetupAcceleration(float acceleration) { mAcceleration = acceleration; }
    void SetupDistanceNeedToReach(float distanceNeedToReach) { mDistanceNeedToReach = distanceNeedToReach; }

    void ActivateNowWithMovementDirection(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 movementDirection,
                                          float movementSpeed) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Move() override;
    void Damaging(const engine::Collider& targetCollider, engine::Vector3 hitPoint);
    void BeginLeg(bool isTurnBack);
    void ShowFlying(bool isFlying) const;

    std::vector<engine::Ref<engine::Drawable>> _renderer;
    engine::Ref<engine::ParticleSystem> _throwPs;
    engine::Ref<engine::ParticleSystem> _turnBackPs;  // when it is back in the hand
    float _rotateSpeed = 0.f;                         // degrees a second
    engine::Ref<Zorva3D_DisableGameobject> _prefabEffectOfKimonoWeaponCollidedWithStaticMap;
    engine::LayerMask _layerMaskForAllowingToCollision;

    engine::Ref<Zorva3D_DisableGameobject> mEffectOfKimonoWeaponCollidedWithStaticMap;
    engine::Ref<Zorvan3D_BaseEnemy> mOwnedKimonoWeaponEnemy;
    float mAcceleration = 0.f;
    float mDistanceNeedToReach = 0.f;
    float mCurrentDistance = 0.f;  // from where it was thrown
    float mMoveTime = 0.f;         // seconds of this leg
    bool mIsTurnBack = false;
    bool mIsCausedDamage = false;  // this leg has had its hit
};

}  // namespace Zorvan3D::inline Entity
