#pragma once

#include <vector>
#include "core/records/damage_info.h"
#include "core/sound/audio_clip_data.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseHero;
class Zorvan3D_SumoBoss;

// The ball that the sumo becomes. It drops from above, rolls straight on with the boss in tow, and hits the hero once
// at most.
class Zorvan3D_RollingSkill : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Its object must be active.
    void Setup(engine::Ref<Zorvan3D_SumoBoss> owner, engine::Ref<Zorvan3D_BaseHero> heroNeedToAttack,
               const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 movementDirection, engine::Vector3 posSpawn,
               float maxRange);
    bool IsRolling() const { return Object().IsActive(); }
    // Lands the owner below the ball and puts the ball away.
    void EndRollingSkill();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    bool HasEndRollingSkill() const;
    engine::Routine EndInTime();
    void ControlListPSOfSkillEffect(bool isTurnOn) const;

    Zorvan3D_AudioClipData _audioclipForRollingEffect;
    engine::Ref<engine::AudioSource> _audioSourceForRollingEffect;
    float _distanceCausedDamaging = 25.f;
    float _existDurations = 3.5f;
    float _movementSpeed = 0.f;
    engine::Vector3 _customGravity{0.f, -100.f, 0.f};  // a velocity
    engine::Ref<engine::SceneObject> _templateEffectRollingSkill;
    engine::LayerMask _layerMaskOfStaticMap;

    engine::Ref<Zorvan3D_SumoBoss> mSumoBoss;
    engine::Ref<Zorvan3D_BaseHero> mTarget;
    engine::Ref<engine::Rigidbody> mRigidbody;
    engine::Ref<engine::SceneObject> mSkillEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> mListPSOfSkillEffect;
    Zorvan3D_DamageInfo mDamageInfo;
    engine::Vector3 mMovementDirection;
    engine::Vector3 mBeganPositionToRoll;
    float mMaxRange = 0.f;
    bool mIsDamaged = false;
};

}  // namespace Zorvan3D::inline Entity
