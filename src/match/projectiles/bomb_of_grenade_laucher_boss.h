#pragma once

#include "core/utils/object_pooling.h"
#include "match/projectiles/grenade.h"

namespace Zorvan3D::inline Entity {

// A grenade that marks its landing point, and after its blast bursts into fragments along the eight compass points.
class Zorvan3D_BombOfGrenadeLaucherBoss : public Zorvan3D_Grenade {
public:
    void Describe(engine::Fields& fields) override;

    void ActivateNowWithTargetPosition(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 targetPosition,
                                       float explosionRadius) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void DisableGameobject() override;

    engine::Ref<engine::SceneObject> _prefabDirectionalSkill;
    engine::Ref<engine::SceneObject> _prefabForWarningPositionOfExplosionFromBomb;
    float _movementSpeedForDirectionalSkill = 70.f;

    Pool<Zorvan3D_BaseBullet> mListDirectionalSkills;
    engine::Ref<engine::SceneObject> mWarningPositionOfExplosionFromBomb;
};

}  // namespace Zorvan3D::inline Entity
