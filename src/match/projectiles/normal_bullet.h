#pragma once

#include <vector>

#include "match/projectiles/base_bullet.h"

namespace engine {
class TrailRenderer;
}

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseEnemy;

// A straight bullet. It sweeps its path every frame, so that no speed takes it through a thin wall. It keeps no list
// of its victims: one that pierces an enemy, and is still inside a frame later, hits again.
class Zorvan3D_NormalBullet : public Zorvan3D_BaseBullet {
public:
    void Describe(engine::Fields& fields) override;

    void ActivateNowWithMovementDirection(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 movementDirection,
                                          float movementSpeed) override;

protected:
    virtual void Damaging(engine::Collider& targetCollider, engine::Vector3 hitPoint);
    void SpawnEffectIfCollidedWithStaticMap(const engine::Collider& target, engine::Vector3 hitPoint) const;

private:
    void OnFrame() override;

    void CheckHitOnMovingProcess(engine::Vector3 positionOfPreviousFrame);
    void HitEnemy(const engine::Collider& target, engine::Vector3 hitPoint);
    void RaiseChanceToPierce(const Zorvan3D_BaseEnemy& enemy);

    std::vector<engine::Ref<engine::TrailRenderer>> _listTrailRenderers;
    engine::LayerMask _layerMaskForAllowingToCollision;
};

}  // namespace Zorvan3D::inline Entity
