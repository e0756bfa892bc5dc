#pragma once

#include "core/utils/object_pooling.h"
#include "enemies/stationary/idle_enemy.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "match/effects/warning_area_of_explosion.h"
#include "match/projectiles/grenade.h"

namespace Zorvan3D::inline Entity {

// A plant that turns its head after the hero. At the start of each attack it chooses: a bite if he is near, or else a
// volley of teeth, lobbed at marked spots round him.
class Zorvan3D_CannibalPlant : public Zorvan3D_IdleEnemy {
public:
    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override;

    void Resetup() override;
    void SetupToChaseTargetIfTeammateBeingAttacked() override { mIsDetectedTarget = true; }

private:
    void OnFirstFrame() override;

    void Idle() override;
    void DoAnimation(State state, float speedAnim) override;
    void CheckForStateOfDetectingTarget() override;
    void AimTarget() override;
    void FallBackToIdle() override;
    void DealthEffect() override;

    void StartToRunAttackAnimation_AnimationEvent() override;
    void Attack_AnimationEvent() override;
    void AttackByTeeth_AnimationEvent();
    void LastFrameOfAttack_AnimationEvent() override;
    void LastFrameOfDealth_AnimationEvent();

    void SpitTooth();
    void ControlListAttackEffect(bool isTurnOn) const;

    std::vector<engine::Ref<engine::AnimationClip>> _listIdleAnimationClips;
    std::vector<engine::Ref<engine::ParticleSystem>> _listAttackEffects;
    engine::Ref<engine::SceneObject> _templateTeeth;
    engine::Ref<engine::SceneObject> _templateWarning;
    engine::Ref<engine::SceneObject> _tfmRotation;
    engine::Ref<engine::SceneObject> _tfmPosShoot;
    int _amounTeethInOneAttackWave = 6;
    float _maxDistanceToAttackByBite = 25.f;
    Zorvan3D_AudioClipData _audioClipAttackByTeeth;

    Pool<Zorvan3D_Grenade> mListTeethBullets;
    Pool<Zorvan3D_WarningAreaOfExplosion> mListEffectsForWarningDamaggingAreaOfTeeth;
    bool mIsPerformedFirstAttack = false;
    bool mIsUsingRangedAttack = false;
};

}  // namespace Zorvan3D::inline Entity
