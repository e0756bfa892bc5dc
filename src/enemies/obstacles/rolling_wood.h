#pragma once

#include "core/sound/audio_clip_data.h"
#include "enemies/obstacles/obstacle.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace Zorvan3D::inline Entity {

// A log that shudders when the hero comes up its lane, then rolls along -z until it has gone its distance or is
// knocked, and bursts. It hurts whenever it is whole, at rest too.
class Zorvan3D_RollingWood : public Zorvan3D_Obstacle {
public:
    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

private:
    void Setup() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void CheckToActivate();
    engine::Routine PerformWarningEffectWhenJustActived();
    engine::Routine PlayBodyAnimation();
    void SetAnimatorPlaying(bool isPlaying);
    void Move();
    bool IsKnocked() const;
    void Damage();
    engine::Routine ShowBreakingEffect();

    float _distanceToActiveFollowAxis_Z = 135.f;
    float _distanceToActiveFollowAxis_X = 16.f;
    float _movementSpeed = 5.f;
    float _maxDistanceToBeBraked = 100.f;
    engine::Vector3 _customGravity{0.f, -100.f, 0.f};  // a velocity
    engine::Vector3 _maxRotationSpeed;                 // degrees in a sixtieth of a second
    engine::Ref<engine::SceneObject> _tfmBody;
    engine::LayerMask _layerMaskCanDamaging;
    engine::Ref<engine::SceneObject> _tfmCapsuleCollider_StartPoint;
    engine::Ref<engine::SceneObject> _tfmCapsuleCollider_EndPoint;
    float _capsuleRadius = 10.f;
    engine::Ref<engine::ParticleSystem> _psDirtyEffectWhileMoving;
    engine::Ref<engine::SceneObject> _templateBreakingEffect;
    float _durationsForWarningState = 3.f;        // seconds of shuddering
    float _durationsForWait_Warning_State = 2.f;  // seconds of those before it rolls
    Zorvan3D_AudioClipData _audioClipActivatingObstacle;
    Zorvan3D_AudioClipData _audioClipBeBreak;

    engine::Ref<engine::Rigidbody> mRigidbody;
    engine::Vector3 mOriginalPosition;
    engine::Vector3 mRotationSpeed;
    float mPassedTimeForActivatingState = 0.f;  // negative until it rolls
    float mBeganTimeForDamaging = -engine::INFINITE;
    bool mIsActivated = false;
    bool mIsRolling = false;
    bool mIsStoppedMovement = false;
};

}  // namespace Zorvan3D::inline Entity
