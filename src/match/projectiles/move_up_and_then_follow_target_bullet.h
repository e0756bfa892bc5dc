#pragma once

#include "core/sound/audio_clip_data.h"
#include "match/projectiles/normal_bullet.h"

namespace Zorvan3D {
class Zorvan3D_WarningAreaOfExplosion;
}

namespace Zorvan3D::inline Entity {

class Zorvan3D_DamagingExplosion;

// A rocket. It climbs along its launch, then turns once, towards a marked point near its target. It flies through
// everyone, and hurts only by the blast that it makes on the static map.
class Zorvan3D_MoveUpAndThenFollowTargetBullet : public Zorvan3D_NormalBullet {
public:
    void Describe(engine::Fields& fields) override;

    // Follows the launch.
    void SetTargetPosition(engine::Ref<engine::SceneObject> target, float waitDurationsToFollowTarget,
                           float explosionRadius);

private:
    void OnCreate() override;

    void TurnTowards(engine::Vector3 targetPosition);
    void Damaging(engine::Collider& targetCollider, engine::Vector3 hitPoint) override;

    bool _isAutoRandomPositionBasedOnTarget = true;
    engine::Ref<Zorvan3D_DamagingExplosion> _prefabExplosionEffect;
    engine::Ref<Zorvan3D_WarningAreaOfExplosion> _prefabEffectForWarningAreaOfExplosion;
    float _explosionRadius = 15.f;
    float _shakeIntensity = 0.f;
    float _shakeDurations = 0.f;
    engine::Vector3 _offsetRandomPosition{10.f, 0.f, 10.f};  // to either side
    Zorvan3D_AudioClipData _explosionAudioClip;

    engine::Ref<Zorvan3D_DamagingExplosion> mExplosionEffect;
    engine::Ref<Zorvan3D_WarningAreaOfExplosion> mWarningAreaOfExplosion;
};

}  // namespace Zorvan3D::inline Entity
