#pragma once

#include "core/sound/audio_clip_data.h"
#include "match/projectiles/thrown_bullet.h"

namespace engine {
class SpriteRenderer;
}

namespace Zorvan3D::inline Entity {

class Zorvan3D_BurningEffect;
class Zorvan3D_DamagingExplosion;

// The thrown explosive of either side. Its flight takes the same time over any distance, while a disc grows on the
// floor where it will land. After its fuse it sets off a blast and burning ground of its own, which outlive it, and
// whose templates say whom they hurt.
class Zorvan3D_Grenade : public ThrownBullet {
public:
    void Describe(engine::Fields& fields) override;

    void ActivateNowWithTargetPosition(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 targetPosition,
                                       float explosionRadius) override;

protected:
    void OnCreate() override;
    void ShakeCamera() const;

private:
    void OnFrame() override;

    void GrowWarning() const;
    engine::Routine Land() override;
    void Explode() const;

    bool _isRotationWhileMoving = true;
    Zorvan3D_AudioClipData _explosionAudioClip;
    Zorvan3D_AudioClipData _landingAudioClip;
    engine::Ref<Zorvan3D_DamagingExplosion> _prefabExplosionEffect;
    engine::Ref<Zorvan3D_BurningEffect> _prefabBurningEffect;
    engine::Ref<engine::SpriteRenderer> _mrWarningRadiusOfExplosion;  // one unit wide
    float _speedLerpForWarningRadius = 2.f;
    float _explosionRadius = 0.f;
    float _shakeIntensity = 0.f;
    float _shakeDurations = 0.f;
    float _parabolHeightDefault = 3.5f;  // for each DISTANCE_DEFAULT of the throw
    float _maxHeight = 40.f;
    engine::Ref<engine::ParticleSystem> _psEffectForMovementOfGrenade;

    engine::Ref<Zorvan3D_DamagingExplosion> mExplosionEffect;
    engine::Ref<Zorvan3D_BurningEffect> mBurningEffect;
    engine::Vector3 mRotationWhenMove;  // degrees in a sixtieth of a second
};

}  // namespace Zorvan3D::inline Entity
